#include "app/SkyReport.h"

#include <cmath>
#include <memory>

#include "app/ListDocuments.h"
#include "app/ShortestNumber.h"
#include "constants/Constants.h"
#include "platform/JsonText.h"
#include "platform/NumberForms.h"
#include "sky/SkySource.h"
#include "state/AppState.h"
#include "time/LocalTimes.h"

namespace mirato {
namespace {

constexpr double MJD_ZERO_JD = 2400000.5;

// The bodies in the order printed, with the sky views' numbers (3 the Sun); 0 the Moon.
struct PrintedBody {
  const char* name;
  int body;
};
constexpr PrintedBody PRINTED[] = {
    {"Sun", 3},     {"Moon", 0},   {"Mercury", 1}, {"Venus", 2},   {"Mars", 4},
    {"Jupiter", 5}, {"Saturn", 6}, {"Uranus", 7},  {"Neptune", 8}, {"Pluto", 9},
};

double Degrees(double radians) { return radians * DEG; }

// Degrees reduced into [0, 360).
double Turned(double degrees) {
  const double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360 : (d >= 360 ? 0 : d);
}

std::string Angle(double degrees) { return FixedText(degrees, 6); }
std::string Distance(const std::optional<double>& au) { return au ? FixedText(*au, 9) : ""; }

// "2020-12-21 18:00:00 JST"
std::string LocalText(const SkyReport& report, const SkyRequest& request) {
  const LocalDateTime local = LocalDateTimeOf(report.jdUt, request.zone.zone);
  return DateText(local.date) + " " + ClockText(local) + " " + request.zone.name;
}

// The observer's degrees as read: in single precision for the seed model, as its boxes read them.
std::string ObserverDegrees(double value, const SkyRequest& request) {
  return request.model.IsSeed() ? Shortest(static_cast<float>(value)) : Shortest(value);
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string TextForm(const SkyReport& report, const SkyRequest& request) {
  // The seed model's observer stands on its sphere, at no height.
  const std::string height =
      request.model.IsSeed() ? "" : ", " + Shortest(request.heightMetres) + " m";
  std::string out =
      "The sky at " + LocalText(report, request) + ", " + std::string(request.model.Name()) +
      " model, seen from " + ObserverDegrees(request.longitudeDegrees, request) + " E " +
      ObserverDegrees(request.latitudeDegrees, request) + " N" + height + "\nJD " +
      FixedText(report.jdUt, 6) + " UT, Delta T " + FixedText(report.deltaTSeconds, 1) + " s\n\n";
  out += "body     ra          dec         azimuth     altitude    distance (au)\n";
  for (const SkyReportBody& b : report.bodies) {
    std::string line = Padded(b.name, 9) + Padded(Angle(b.raDegrees), 12) +
                       Padded(Angle(b.decDegrees), 12) + Padded(Angle(b.azimuthDegrees), 12) +
                       Padded(Angle(b.altitudeDegrees), 12) + Distance(b.distanceAu);
    while (line.ends_with(' ')) line.pop_back();
    out += line + "\n";
  }
  if (report.moonAgeDays) {
    out += "\nMoon: phase angle " + FixedText(*report.moonPhaseAngleDegrees, 2) + "°, age " +
           FixedText(*report.moonAgeDays, 2) + " days\n";
  }
  return out;
}

std::string CsvForm(const SkyReport& report) {
  std::vector<std::vector<std::string>> rows;
  for (const SkyReportBody& b : report.bodies) {
    const bool moon = b.name == "Moon";
    rows.push_back({FixedText(report.jdUt, 6), FixedText(report.deltaTSeconds, 2), b.name,
                    Angle(b.raDegrees), Angle(b.decDegrees), Angle(b.azimuthDegrees),
                    Angle(b.altitudeDegrees), Distance(b.distanceAu),
                    moon ? FixedText(*report.moonPhaseAngleDegrees, 4) : "",
                    moon ? FixedText(*report.moonAgeDays, 4) : ""});
  }
  return CsvDocument(
      {"jd", "deltaT", "name", "ra", "dec", "azimuth", "altitude", "distance", "phaseAngle", "age"},
      rows);
}

std::string JsonForm(const SkyReport& report, const SkyRequest& request) {
  const LocalDateTime local = LocalDateTimeOf(report.jdUt, request.zone.zone);
  std::vector<JsonMember> about = {
      {"model", JsonString(request.model.Name())},
      {"date", JsonString(DateText(local.date))},
      {"time", JsonString(ClockText(local))},
      {"zone", JsonString(request.zone.name)},
      {"longitude", ObserverDegrees(request.longitudeDegrees, request)},
      {"latitude", ObserverDegrees(request.latitudeDegrees, request)},
  };
  if (!request.model.IsSeed()) about.push_back({"height", Shortest(request.heightMetres)});
  about.push_back({"jd", FixedText(report.jdUt, 6)});
  about.push_back({"deltaT", FixedText(report.deltaTSeconds, 2)});
  std::string out = "{\n";
  for (const JsonMember& m : about) out += "  " + JsonString(m.key) + ": " + m.value + ",\n";
  out += "  \"bodies\": [";
  for (std::size_t i = 0; i < report.bodies.size(); ++i) {
    const SkyReportBody& b = report.bodies[i];
    std::vector<JsonMember> members = {
        {"name", JsonString(b.name)},
        {"ra", Angle(b.raDegrees)},
        {"dec", Angle(b.decDegrees)},
        {"azimuth", Angle(b.azimuthDegrees)},
        {"altitude", Angle(b.altitudeDegrees)},
        {"distance", b.distanceAu ? Distance(b.distanceAu) : "null"},
    };
    if (b.name == "Moon") {
      members.push_back({"phaseAngle", FixedText(*report.moonPhaseAngleDegrees, 4)});
      members.push_back({"age", FixedText(*report.moonAgeDays, 4)});
    }
    out += (i == 0 ? "\n    " : ",\n    ") + JsonObject(members);
  }
  out += report.bodies.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

}  // namespace

SkyReport SkyReportOf(const SkyRequest& request) {
  AppState state;
  settei(state);  // the window's observer as it starts, unless the request names one
  if (request.coordinatesGiven) {
    state.observerLongitude = request.longitudeDegrees / DEG;
    state.observerLatitude = request.latitudeDegrees / DEG;
  }
  state.mjd = request.jdUt - MJD_ZERO_JD;
  const std::shared_ptr<const SkySource> source =
      request.model.Sky(request.zone, request.heightMetres);
  // The calendar fields as the planetarium's date line leaves them at this instant.
  source->DateLine(state);
  const std::unique_ptr<SkyOfInstant> sky = source->At(state);

  SkyReport report{request.jdUt, sky->DeltaTSeconds(), {}, std::nullopt, std::nullopt};
  for (const PrintedBody& printed : PRINTED) {
    const std::optional<SeenBody> seen =
        printed.body == 0 ? sky->MoonSeen() : sky->BodySeen(printed.body);
    if (!seen) continue;
    report.bodies.push_back({printed.name, Turned(Degrees(seen->ra)), Degrees(seen->dec),
                             Turned(Degrees(seen->horizon.azimuth) + 180),
                             Degrees(seen->horizon.altitude), seen->distanceAu});
    if (printed.body == 0) {
      const MoonPhase phase = sky->Phase();
      report.moonPhaseAngleDegrees = Degrees(phase.phaseAngle);
      report.moonAgeDays = phase.ageDays;
    }
  }
  return report;
}

std::string FormatSkyReport(const SkyReport& report, const SkyRequest& request) {
  switch (request.format) {
    case CanonFormat::Text: return TextForm(report, request);
    case CanonFormat::Csv: return CsvForm(report);
    case CanonFormat::Json: return JsonForm(report, request);
  }
  return TextForm(report, request);
}

}  // namespace mirato
