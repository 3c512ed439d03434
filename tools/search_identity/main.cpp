// search_identity: the fast and the reference eclipse search side by side for the lists, the
// simulations and the progress charts, from ten start years for six observers; any difference
// fails. Prints each difference, the row count and the time, and exits 1 on a difference.
//
//   search_identity [--threads N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "SearchIdentity.h"

int main(int argc, char** argv) {
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  if (argc == 3 && std::string_view(argv[1]) == "--threads") threads = std::atoi(argv[2]);
  if (threads < 1 || (argc != 1 && argc != 3)) {
    std::fprintf(stderr, "usage: search_identity [--threads N]\n");
    return 2;
  }
  const mirato::IdentityObserver observers[] = {
      {"139.745", "35.654"}, {"0", "51.5"}, {"0", "89.9"},
      {"0", "-89.9"},        {"180", "0"},  {"-180", "0"},
  };
  const int years[] = {-9000, -5000, -1000, 1, 1000, 1582, 1583, 2000, 5000, 8950};
  const mirato::IdentitySpan span{49, 10, 4000};
  std::vector<mirato::IdentityCase> cases;
  for (const auto& observer : observers) {
    for (int year : years) {
      for (auto& c : mirato::IdentityCases(observer, year, span)) cases.push_back(std::move(c));
    }
  }
  // Far beyond the prompt's years by the year buttons (where the bound takes the bodies' own
  // premises), for Tokyo and the north pole: the years 14,000, 100,000 and 416,100, -12,000,
  // -100,000 and -240,000, shorter spans (the reference there computes every frame).
  const mirato::IdentitySpan farSpan{5, 3, 600};
  for (const auto& observer : {observers[0], observers[2]}) {
    for (const auto& [year, centuries] :
         {std::pair{9000, 50}, std::pair{9000, 910}, std::pair{9000, 4071}, std::pair{-9000, -30},
          std::pair{-9000, -910}, std::pair{-9000, -2310}}) {
      for (auto& c : mirato::IdentityCases(observer, year, farSpan, centuries)) {
        cases.push_back(std::move(c));
      }
    }
  }

  const auto begin = std::chrono::steady_clock::now();
  std::atomic<std::size_t> next{0};
  std::atomic<int> rows{0}, failed{0};
  std::mutex output;
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (std::size_t i; (i = next++) < cases.size();) {
        const mirato::IdentityResult result = mirato::CompareSearchMethods(cases[i]);
        rows += result.rows;
        if (!result.same) {
          ++failed;
          const std::lock_guard lock(output);
          std::printf("DIFFERENT %s: %s\n", cases[i].name.c_str(), result.difference.c_str());
        }
      }
    });
  }
  for (auto& thread : pool) thread.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("%zu cases, %d list rows, %.1f s on %u threads\n", cases.size(), rows.load(), seconds,
              threads);
  std::printf("%zu passed, %d failed\n", cases.size() - failed, failed.load());
  return failed == 0 ? 0 : 1;
}
