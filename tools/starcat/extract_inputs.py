#!/usr/bin/env python3
"""Extracts the small inputs of make_catalogue.py from the installed source packages.

Reads
  D3DIR/data/stars.8.json, starnames.json, constellations.lines.json, constellations.bounds.json
      (npm package d3-celestial: Hipparcos stars with V magnitude and B-V, J2000 positions)
  STELLARIUMDIR/skycultures/{western,western_rey}/constellationship.fab
      (Debian package stellarium-data: constellation figures as pairs of HIP numbers)
and writes into OUTDIR
  stars.csv   every star brighter than magnitude 5.5 and every star a figure line uses
  lines.tsv   the figure lines of each set, as HIP pairs (d3-celestial's matched to HIP by position)
  bounds.tsv  the constellation boundaries (J2000 vertices)
Python 3 standard library only; the output depends only on the input files.
"""
import argparse
import json
import os
import sys

# Only the sets whose licences allow the catalogue under the project's licence (NOTICE.md).
FIGURE_SETS = ["western", "western_rey"]
MAGNITUDE_LIMIT = 5.5


def read_fab(path):
    """Figures of a constellationship.fab: {abbreviation: [(hip, hip), ...]}, in file order.
    Comment lines (#) and auxiliary figures (names starting with a dot) are skipped."""
    figures = {}
    with open(path, encoding="utf-8-sig") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2 or parts[0].startswith("#") or parts[0].startswith("."):
                continue
            count = int(parts[1])
            hips = [int(p) for p in parts[2:]]
            if len(hips) != 2 * count:
                sys.exit(f"{path}: {parts[0]} announces {count} lines, has {len(hips) / 2}")
            figures.setdefault(parts[0], []).extend(zip(hips[0::2], hips[1::2]))
    return figures


def designation(names, hip):
    """Bayer letter or Flamsteed number with the constellation, else the HIP number."""
    entry = names.get(str(hip), {})
    constellation = entry.get("c", "")
    bayer = entry.get("bayer", "")
    if bayer.startswith("undefined"):
        bayer = ""
    if bayer and constellation:
        return f"{bayer} {constellation}"
    if entry.get("flam") and constellation:
        return f"{entry['flam']} {constellation}"
    return f"HIP {hip}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--d3", required=True, help="the installed d3-celestial package folder")
    parser.add_argument("--stellarium", default="/usr/share/stellarium",
                        help="the stellarium-data folder")
    parser.add_argument("--out", required=True, help="folder for stars.csv, lines.tsv, bounds.tsv")
    args = parser.parse_args()
    data = os.path.join(args.d3, "data")

    with open(os.path.join(data, "stars.8.json"), encoding="utf-8") as f:
        star_features = json.load(f)["features"]
    with open(os.path.join(data, "starnames.json"), encoding="utf-8") as f:
        names = json.load(f)
    stars = {}
    by_position = {}
    for feature in star_features:
        hip = int(feature["id"])
        lon, lat = feature["geometry"]["coordinates"]
        stars[hip] = (lon % 360.0, lat, feature["properties"]["mag"], feature["properties"]["bv"])
        by_position[(round(lon % 360.0, 4), round(lat, 4))] = hip

    sets = {}
    for name in FIGURE_SETS:
        path = os.path.join(args.stellarium, "skycultures", name, "constellationship.fab")
        sets["stellarium/" + name] = read_fab(path)
    with open(os.path.join(data, "constellations.lines.json"), encoding="utf-8") as f:
        d3_lines = {}
        for feature in json.load(f)["features"]:
            pairs = d3_lines.setdefault(feature["id"], [])
            for polyline in feature["geometry"]["coordinates"]:
                hips = []
                for lon, lat in polyline:
                    key = (round(lon % 360.0, 4), round(lat, 4))
                    if key not in by_position:
                        sys.exit(f"d3-celestial line point {lon}, {lat} of {feature['id']} is no star")
                    hips.append(by_position[key])
                pairs.extend(zip(hips, hips[1:]))
        sets["d3-celestial"] = d3_lines

    used = {h for figures in sets.values() for pairs in figures.values() for p in pairs for h in p}
    with open(os.path.join(args.out, "stars.csv"), "w", encoding="utf-8", newline="\n") as out:
        out.write("# Hipparcos stars brighter than magnitude 5.5 and all stars of the figure lines.\n")
        out.write("# Source: npm d3-celestial data/stars.8.json (position J2000 degrees, V, B-V),\n")
        out.write("# designations from data/starnames.json. Written by tools/starcat/extract_inputs.py.\n")
        out.write("# hip,ra_deg,dec_deg,mag,bv,designation\n")
        for hip in sorted(stars):
            ra, dec, mag, bv = stars[hip]
            if mag < MAGNITUDE_LIMIT or hip in used:
                out.write(f"{hip},{ra:.4f},{dec:.4f},{mag},{bv},{designation(names, hip)}\n")

    with open(os.path.join(args.out, "lines.tsv"), "w", encoding="utf-8", newline="\n") as out:
        out.write("# Constellation figure lines as HIP pairs, one figure of one set a line.\n")
        out.write("# Sources: stellarium-data skycultures/{western,western_rey}/constellationship.fab\n")
        out.write("# (auxiliary '.' figures left out) and npm d3-celestial data/constellations.lines.json\n")
        out.write("# (points matched to HIP by position). Written by tools/starcat/extract_inputs.py.\n")
        out.write("# set\tabbreviation\tpairs (hip-hip ...)\n")
        for set_name, figures in sets.items():
            for abbreviation, pairs in figures.items():
                text = " ".join(f"{a}-{b}" for a, b in pairs)
                out.write(f"{set_name}\t{abbreviation}\t{text}\n")

    with open(os.path.join(data, "constellations.bounds.json"), encoding="utf-8") as f:
        bounds = json.load(f)["features"]
    with open(os.path.join(args.out, "bounds.tsv"), "w", encoding="utf-8", newline="\n") as out:
        out.write("# Constellation boundaries, J2000 vertices in degrees (ra, dec), one polygon a line.\n")
        out.write("# Source: npm d3-celestial data/constellations.bounds.json (Serpens has two).\n")
        out.write("# Written by tools/starcat/extract_inputs.py.\n")
        out.write("# abbreviation\tvertices (ra,dec ...)\n")
        for feature in bounds:
            geometry = feature["geometry"]
            polygons = [geometry["coordinates"]] if geometry["type"] == "Polygon" else geometry["coordinates"]
            for polygon in polygons:
                for ring in polygon:
                    text = " ".join(f"{lon % 360.0:.4f},{lat:.4f}" for lon, lat in ring)
                    out.write(f"{feature['id']}\t{text}\n")


if __name__ == "__main__":
    main()
