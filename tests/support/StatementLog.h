#pragma once

// Collects the statements the program runs against a full-schema test
// database, so that a later test can prepare each of them on every engine.
// Active only when DXM_STATEMENT_LOG names a folder; each test program
// writes one file there when it ends.
class StatementLog {
public:
    static void installFromEnvironment();
    static void writeFile();
};
