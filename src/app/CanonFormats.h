#pragma once
// The eclipse canon written out: as the window shows the list (text), or every field of every row
// with a header (csv) or with keys (json). docs/canon.md describes the three forms.
#include <string>

#include "app/EclipseCanon.h"

namespace mirato {

enum class CanonFormat { Text, Csv, Json };

// What the json form says about the list besides its rows.
struct CanonSetting {
  ListKind list = ListKind::Solar;
  float fromYear = 0;          // as the year prompt read it
  float longitudeDegrees = 0;  // the observer, as the boxes read it (or Tokyo)
  float latitudeDegrees = 0;
  SearchMethod search = SearchMethod::Fast;
};

// The whole output, every line ended by a line feed.
std::string FormatCanon(const Canon& canon, CanonFormat format, const CanonSetting& setting);

}  // namespace mirato
