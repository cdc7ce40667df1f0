# shellcheck shell=bash disable=SC2034  # the arrays are read by the scripts that source this
# Sourced by the scripts: how many jobs they build and test with. cmake --build reads
# CMAKE_BUILD_PARALLEL_LEVEL, and ctest CTEST_PARALLEL_LEVEL, when given no -j, so -j is passed
# only when the variable is unset: all cores by default. The tests follow the build's level
# when only that one is set.
build_jobs=()
if [ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
  build_jobs=(-j"$(nproc)")
fi
test_jobs=()
if [ -z "${CTEST_PARALLEL_LEVEL:-}" ]; then
  test_jobs=(-j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}")
fi
