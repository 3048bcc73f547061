#include "RandomRunList.h"

#include "CatchingApplication.h"
#include "RandomWindowRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// A run that has not ended by then hangs: a modal loop nobody closes, or a
// handler that never returns.
constexpr int kRunTimeoutMs = 180 * 1000;

QString reasonOf(const QProcess& process, bool timedOut)
{
    if (timedOut)
        return u"hung (killed after %1 s)"_s.arg(kRunTimeoutMs / 1000);
    if (process.exitStatus() == QProcess::CrashExit)
        return u"crashed"_s;
    switch (process.exitCode()) {
    case CatchingApplication::kEscapedException:
        return u"an exception escaped an event handler"_s;
    case RandomWindowRun::LeftBusy:
        return u"the main window was left busy"_s;
    case RandomWindowRun::WouldNotClose:
        return u"a window would not close"_s;
    case RandomWindowRun::UnknownWindow:
        return u"no such window"_s;
    default:
        return u"ended with exit code %1"_s.arg(process.exitCode());
    }
}

} // namespace

RandomRunList::RandomRunList(Options options) : m_options(std::move(options))
{
    for (const quint32 seed : std::as_const(m_options.seeds))
        for (const QString& window : std::as_const(m_options.windows))
            if (!m_options.skip.contains(window + u':' + QString::number(seed)))
                m_waiting.append({window, seed});
}

bool RandomRunList::parseSeeds(const QString& text, QList<quint32>* seeds)
{
    bool firstOk = false;
    bool lastOk = true;
    const QStringList parts = text.split(u'-');
    const quint32 first = parts.value(0).toUInt(&firstOk);
    quint32 last = first;
    if (parts.size() == 2)
        last = parts.at(1).toUInt(&lastOk);
    if (!firstOk || !lastOk || parts.size() > 2 || first == 0 || last < first)
        return false;
    const quint32 from = parts.size() == 2 ? first : 1;
    for (quint32 seed = from; seed <= last; ++seed)
        seeds->append(seed);
    return true;
}

QStringList RandomRunList::arguments(const Run& run) const
{
    QStringList arguments{u"--window"_s, run.window,
                          u"--seed"_s,   QString::number(run.seed),
                          u"--acts"_s,   QString::number(m_options.acts)};
    if (m_options.stocked)
        arguments.append(u"--stocked"_s);
    return arguments;
}

int RandomRunList::exec()
{
    m_clock.start();
    std::printf("random input: %lld runs of %d acts, %d side by side%s\n",
                static_cast<long long>(m_waiting.size()), m_options.acts, m_options.jobs,
                m_options.stocked ? ", cars in stock and cars sold" : "");
    std::fflush(stdout);
    for (int job = 0; job < m_options.jobs; ++job)
        QTimer::singleShot(0, this, &RandomRunList::startNext);
    if (m_waiting.isEmpty())
        return 0;
    QCoreApplication::exec();
    std::printf("random input: %d passed, %lld failed, %lld s\n", m_passed,
                static_cast<long long>(m_failures.size()),
                static_cast<long long>(m_clock.elapsed() / 1000));
    for (const QString& failure : std::as_const(m_failures))
        std::printf("FAILED %s\n", qPrintable(failure));
    std::fflush(stdout);
    return m_failures.isEmpty() ? 0 : 1;
}

void RandomRunList::startNext()
{
    if (m_waiting.isEmpty()) {
        if (m_running == 0)
            QCoreApplication::exit(0);
        return;
    }
    const Run run = m_waiting.takeFirst();
    ++m_running;
    auto* process = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A run is no test shard of the program that started the list.
    environment.remove(u"GTEST_TOTAL_SHARDS"_s);
    environment.remove(u"GTEST_SHARD_INDEX"_s);
    environment.remove(u"GTEST_OUTPUT"_s);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    auto* timeout = new QTimer(process);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, process, [process] {
        process->setProperty("timedOut", true);
        process->kill();
    });
    connect(process, &QProcess::finished, this, [this, process, run] { finished(process, run); });
    process->start(QCoreApplication::applicationFilePath(), arguments(run));
    timeout->start(kRunTimeoutMs);
}

void RandomRunList::finished(QProcess* process, const Run& run)
{
    --m_running;
    const bool timedOut = process->property("timedOut").toBool();
    const bool passed = !timedOut && process->exitStatus() == QProcess::NormalExit &&
                        process->exitCode() == RandomWindowRun::Passed;
    if (passed) {
        ++m_passed;
    } else {
        const QString failure =
            u"%1 seed %2: %3"_s.arg(run.window).arg(run.seed).arg(reasonOf(*process, timedOut));
        m_failures.append(failure);
        // The run's own words (the exception, the last act), without the
        // platform's notes.
        QStringList said;
        for (const QString& line : QString::fromLocal8Bit(process->readAllStandardError())
                                       .split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(u"This plugin does not support"_s))
                said.append(line);
        std::printf("FAILED %s\n  %s\n  repeat: %s %s --trace\n", qPrintable(failure),
                    qPrintable(said.mid(qMax(0, int(said.size()) - 6)).join(u"\n  "_s)),
                    qPrintable(QCoreApplication::applicationFilePath()),
                    qPrintable(arguments(run).join(u' ')));
        std::fflush(stdout);
    }
    process->deleteLater();
    startNext();
}
