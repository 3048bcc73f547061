#pragma once

#include <QProcess>
#include <QStringList>
#include <memory>

// Another workstation for the tests: the program dxm_test_writer (built from
// tests/helpers) started as a process of its own; HelperArguments names the
// database for it.
namespace TestWriterProcess {

// Starts the writer in the given role; its output and errors are read together.
std::unique_ptr<QProcess> start(const QString& role, const QStringList& arguments);

} // namespace TestWriterProcess
