#!/usr/bin/env bash
# Installs what is missing (the editor's packages, GoogleTest and Google Benchmark), builds
# everything into build/, and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh libgtest-dev libbenchmark-dev
bash scripts/build.sh build -DBUILD_TESTING=ON -DLZ9_BENCH=ON
source scripts/jobs.sh
export QT_QPA_PLATFORM=offscreen
# Without GoogleTest the configure leaves every test out; here that is a failure, not a pass.
ctest --test-dir build --output-on-failure --no-tests=error "${test_jobs[@]}"
