'use strict';
// Summaries of a list of differences.

function summary(values) {
  const n = values.length;
  if (n === 0) return {n};
  const mean = values.reduce((s, v) => s + v, 0) / n;
  const sd = Math.sqrt(values.reduce((s, v) => s + (v - mean) ** 2, 0) / n);
  const sorted = [...values].sort((a, b) => a - b);
  const quantile = (q) => sorted[Math.min(n - 1, Math.floor(q * n))];
  return {n, mean, sd, min: sorted[0], max: sorted[n - 1], low: quantile(0.025),
    high: quantile(0.975)};
}

module.exports = {summary};
