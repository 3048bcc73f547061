#pragma once

#include <QString>
#include <memory>

class qevClsCar;
class qevClsErrorMsgs;

// Reads the first vehicle of the Datatron dealer-data file "lot.bax" (fixed
// columns) into a vehicle with its title progress. Body, make and model are
// looked up by name in the reference tables. Nothing is stored.
class QXVclsDatatron {
public:
    QXVclsDatatron();
    ~QXVclsDatatron();

    // The folder that holds lot.bax.
    QString PathToBax;

    // True when there is no folder (nothing is done); otherwise false after
    // the import. A missing, short or unreadable file or a field that does
    // not convert leaves a message in the list and builds no vehicle.
    bool CalculateAll(qevClsErrorMsgs& errmsgs);
    // The vehicle the last import built; null when it built none.
    const std::shared_ptr<qevClsCar>& car() const { return m_car; }

private:
    std::shared_ptr<qevClsCar> m_car;
};
