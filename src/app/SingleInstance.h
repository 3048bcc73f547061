#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Keeps a second copy of the program from running on the same data folder
// while the first one runs. The claim lives as long as the object; a copy
// that ended without letting go (a crash) does not block the next start.
class SingleInstance {
public:
    static QString message()
    {
        return QStringLiteral("There is already an instance of TrevalinDXM running.");
    }

    explicit SingleInstance(const QString& dataFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy is the only one; false when another holds the claim.
    bool claim();

private:
    std::unique_ptr<QLockFile> m_lock;
};
