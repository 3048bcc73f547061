#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <random>

// Seeded random edits of valid samples for the tests of readers of outside
// data: the same seed gives the same inputs on every run.
class ByteMutator {
public:
    explicit ByteMutator(quint32 seed) : m_random(seed) {}

    int below(int n) { return int(m_random() % quint32(qMax(n, 1))); }

    QByteArray randomBytes(int maxSize)
    {
        QByteArray bytes(below(maxSize + 1), '\0');
        for (char& c : bytes)
            c = char(below(256));
        return bytes;
    }

    // A few random edits of a valid sample: flipped, inserted, deleted and
    // duplicated bytes, or a cut.
    QByteArray mutate(QByteArray bytes)
    {
        const int edits = 1 + below(4);
        for (int e = 0; e < edits; ++e) {
            const int at = below(int(bytes.size()));
            switch (below(6)) {
            case 0:
                if (!bytes.isEmpty())
                    bytes[at] = char(bytes[at] ^ (1 << below(8)));
                break;
            case 1:
                bytes.insert(at, char(below(256)));
                break;
            case 2:
                bytes.remove(at, 1 + below(8));
                break;
            case 3:
                bytes.truncate(at);
                break;
            case 4:
                bytes.insert(at, bytes.mid(below(int(bytes.size())), 1 + below(32)));
                break;
            default: {
                // The NUL token is made, not written as a literal: GCC gives a
                // two-byte "\0" literal and an empty u"" of the same batch one
                // storage, at the char literal's odd address.
                static const QByteArray tokens[] = {"<",
                                                    ">",
                                                    "</",
                                                    "&",
                                                    "&amp;",
                                                    "\"",
                                                    "<!",
                                                    "<!--",
                                                    "]]>",
                                                    QByteArray(1, '\0'),
                                                    "\x80",
                                                    "\xfe"};
                bytes.insert(at, tokens[below(12)]);
            }
            }
        }
        return bytes;
    }

private:
    std::mt19937 m_random;
};
