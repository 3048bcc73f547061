#pragma once

class DbConnection;

// The tables the party records use, laid out as the program's schema has
// them, for tests that need no other part of the database.
void buildPartiesSchema(DbConnection& db);
