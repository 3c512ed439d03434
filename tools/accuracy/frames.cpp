// mirato_frames: the program's own eclipse frames at given instants, for the accuracy tool
// (tools/accuracy), which compares them with a modern ephemeris.
//
//   mirato_frames solar LONGITUDE LATITUDE < instants     (degrees east and north)
//   mirato_frames lunar < instants
//
// Reads one mjd (Universal Time, days) a line and prints, a line each, the frame's dx, dy,
// primaryRadius and moonRadius in arcminutes, exactly as taiyou or tuki compute them.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "constants/Constants.h"
#include "eclipse/EclipseGeometry.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: mirato_frames solar LONGITUDE LATITUDE | mirato_frames lunar\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool solar = argc == 4 && std::strcmp(argv[1], "solar") == 0;
  const bool lunar = argc == 2 && std::strcmp(argv[1], "lunar") == 0;
  if (!solar && !lunar) return Usage();
  // The observer as the program holds it: degrees over DEG.
  const double longitude = solar ? std::atof(argv[2]) / mirato::DEG : 0;
  const double latitude = solar ? std::atof(argv[3]) / mirato::DEG : 0;

  double mjd = 0;
  while (std::scanf("%lf", &mjd) == 1) {
    const mirato::EclipseFrame frame =
        solar ? mirato::taiyou(mjd, longitude, latitude) : mirato::tuki(mjd);
    std::printf("%.17g %.17g %.17g %.17g\n", frame.dx, frame.dy, frame.primaryRadius,
                frame.moonRadius);
  }
  return 0;
}
