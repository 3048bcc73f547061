#pragma once

// One of the ten parts the Datatron importer carries for the sections of
// the dealer-data backup it does not read; it holds nothing yet.
class QXVclsDTout {};
