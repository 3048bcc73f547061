#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmarks the command line asks for: the body of a benchmark
// program's main().
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The main() of a benchmark program that needs Qt's application object (the
// SQL drivers, the widgets): App is QCoreApplication or QApplication.
template <class App>
int runQtBenchmarks(int argc, char** argv)
{
    App app(argc, argv);
    return runBenchmarks(argc, argv);
}
