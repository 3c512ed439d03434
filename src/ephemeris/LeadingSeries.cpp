#include "ephemeris/LeadingSeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "ephemeris/FastAngles.h"
#include "ephemeris/MoonSeries.h"
#include "ephemeris/SeriesByProducts.h"
#include "ephemeris/SunSeries.h"

namespace mirato {
namespace {

using namespace series_tables;

template <std::size_t K, std::size_t N>
constexpr std::array<SeriesTerm, K> Leading(const SeriesTerm (&rows)[N]) {
  static_assert(K <= N);
  std::array<SeriesTerm, K> leading{};
  for (std::size_t i = 0; i < K; ++i) leading[i] = rows[i];
  return leading;
}

// What the rows from K on add at most: sum |c| for those without T, sum |c| for those with it,
// and the rounding slack on the sum of all.
struct Rest {
  double fixed, timesT, slack;
};

template <std::size_t N>
constexpr Rest RestOf(const SeriesTerm (&rows)[N], std::size_t k) {
  Rest rest{0, 0, 0};
  double all = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const double c = rows[i].coefficient < 0 ? -rows[i].coefficient : rows[i].coefficient;
    all += c;
    if (i < k) continue;
    (rows[i].timesT ? rest.timesT : rest.fixed) += c;
  }
  rest.slack = all * 1e-14;
  return rest;
}

constexpr std::size_t K = LEADING_MOON_TERMS;
constexpr auto MOON_V = Leading<K>(MOON_V_SERIES);
constexpr auto MOON_U = Leading<K>(MOON_U_SERIES);
constexpr auto MOON_W = Leading<K>(MOON_W_SERIES);
constexpr auto MOON_V_PRODUCTS = PrepareProducts(MOON_V);
constexpr auto MOON_U_PRODUCTS = PrepareProducts(MOON_U);
constexpr auto MOON_W_PRODUCTS = PrepareProducts(MOON_W);
constexpr std::size_t KS = LEADING_SUN_TERMS;
constexpr auto SUN_V = Leading<std::min(KS, std::size(SUN_V_SERIES))>(SUN_V_SERIES);
constexpr auto SUN_U = Leading<std::min(KS, std::size(SUN_U_SERIES))>(SUN_U_SERIES);
constexpr auto SUN_W = Leading<std::min(KS, std::size(SUN_W_SERIES))>(SUN_W_SERIES);
constexpr auto SUN_V_PRODUCTS = PrepareProducts(SUN_V);
constexpr auto SUN_U_PRODUCTS = PrepareProducts(SUN_U);
constexpr auto SUN_W_PRODUCTS = PrepareProducts(SUN_W);
constexpr MultipleNeeds NEEDS = AddNeeds(
    AddNeeds(AddNeeds(AddNeeds(AddNeeds(AddNeeds(MultipleNeeds{}, MOON_V), MOON_U), MOON_W), SUN_V),
             SUN_U),
    SUN_W);
constexpr MultiplePlan PLAN = PlanMultiples(NEEDS);

constexpr Rest MOON_V_REST = RestOf(MOON_V_SERIES, K);
constexpr Rest MOON_U_REST = RestOf(MOON_U_SERIES, K);
constexpr Rest MOON_W_REST = RestOf(MOON_W_SERIES, K);
constexpr Rest SUN_V_REST = RestOf(SUN_V_SERIES, SUN_V.size());
constexpr Rest SUN_U_REST = RestOf(SUN_U_SERIES, SUN_U.size());
constexpr Rest SUN_W_REST = RestOf(SUN_W_SERIES, SUN_W.size());

double Bound(const Rest& rest, double t) {
  return rest.fixed + rest.timesT * std::fabs(t) + rest.slack;
}

}  // namespace

LeadingSums LeadingSumsAt(const FundamentalArguments& arguments) {
  const ArgumentMultiples multiples = ArgumentMultiples::Formed<PLAN>(arguments, [](double angle) {
    const SinCosPair s = FastSinCos(angle);
    return SinCos{s.sin, s.cos};
  });
  const double t = arguments.t;
  LeadingSums leading;
  leading.sums.moon = {SumByProducts(MOON_V_PRODUCTS, multiples, t),
                       SumByProducts(MOON_U_PRODUCTS, multiples, t),
                       SumByProducts(MOON_W_PRODUCTS, multiples, t)};
  leading.sums.sun = {SumByProducts(SUN_V_PRODUCTS, multiples, t),
                      SumByProducts(SUN_U_PRODUCTS, multiples, t),
                      SumByProducts(SUN_W_PRODUCTS, multiples, t)};
  leading.rest.moon = {Bound(MOON_V_REST, t), Bound(MOON_U_REST, t), Bound(MOON_W_REST, t)};
  leading.rest.sun = {Bound(SUN_V_REST, t), Bound(SUN_U_REST, t), Bound(SUN_W_REST, t)};
  return leading;
}

}  // namespace mirato
