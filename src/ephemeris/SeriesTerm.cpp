#include "ephemeris/SeriesTerm.h"

namespace mirato {

double ArgumentAngle(const FundamentalArguments& a, int argument) {
  switch (static_cast<SeriesArgument>(argument)) {
    case SeriesArgument::l: return a.moonMeanAnomaly;
    case SeriesArgument::M: return a.sunMeanAnomaly;
    case SeriesArgument::F: return a.moonArgumentOfLatitude;
    case SeriesArgument::D: return a.moonElongation;
    case SeriesArgument::Omega: return a.moonNodeLongitude;
    case SeriesArgument::L: return a.moonMeanLongitude;
    case SeriesArgument::E: return a.venusTermLongitude;
    case SeriesArgument::Ls: return a.sunMeanLongitude;
    case SeriesArgument::MM: return a.marsMeanAnomaly;
    case SeriesArgument::MJ: return a.jupiterMeanAnomaly;
    case SeriesArgument::MV: return a.venusMeanAnomaly;
    case SeriesArgument::LV: return a.venusMeanLongitude;
  }
  return 0;
}

}  // namespace mirato
