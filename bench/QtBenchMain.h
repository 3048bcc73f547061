#pragma once

#include <benchmark/benchmark.h>

// The main() of a benchmark program that needs Qt's application object (the
// SQL drivers, the widgets): App is QCoreApplication or QApplication.
template <class App>
int runQtBenchmarks(int argc, char** argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
