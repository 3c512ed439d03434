#!/usr/bin/env bash
# Prints the Sun's and the Moon's (then the planets') apparent geocentric right ascension and
# declination (true equator and equinox of date, degrees) and distance at a few TT instants from Debian's swetest
# with its DE431-based files (packages swetest, swe-basic-data, swe-standard-data): the reference
# table of tests/core/modern_ephemeris_test.cpp. A development tool; nothing of it is linked
# into the program.
set -euo pipefail
ephe=/usr/share/libswe/ephe
for jd in 990557.5 1355818.5 1721058.5 2086308.0 2299161.0 2415020.0 2451545.0 2460409.25 \
          2488070.0 2634167.0 2816787.5; do
  sun=$(swetest -edir$ephe -bj$jd -p0 -fPadR -head -eswe | awk '{print $2, $3, $4}')
  moon=$(swetest -edir$ephe -bj$jd -p1 -fPadR -head -eswe | awk '{print $2, $3, $4}')
  echo "$jd $sun $moon"
done
# The planets' references of tests/core/modern_sky_test.cpp: Mercury ... Pluto (swetest's 2 ... 9).
for instant_and_body in "2433282.5 2" "2433282.5 3" "2451545.0 4" "2451545.0 5" "2451545.0 6" \
                         "2460000.5 7" "2460000.5 8" "2451545.0 9"; do
  set -- $instant_and_body
  echo "$1 $2 $(swetest -edir$ephe -bj$1 -p$2 -fPadR -head -eswe | awk '{print $2, $3, $4}')"
done
