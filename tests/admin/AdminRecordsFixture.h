#pragma once

#include "support/TestDatabase.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

class DbConnection;

// A fresh database for the reference records of the administration, with
// US-English dates and English texts.
class AdminRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        db = std::make_unique<TestDatabase>();
    }
    void TearDown() override { QLocale::setDefault(m_locale); }
    std::shared_ptr<DbConnection> connection() const { return db->connect(); }

    std::unique_ptr<TestDatabase> db;

private:
    QLocale m_locale;
};
