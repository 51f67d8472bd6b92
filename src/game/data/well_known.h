#pragma once

#include "zarn/data/well_known_rows.h"

struct GameTables;

// Finds the rows that the static members of the row classes stand for. Throws when one is missing.
Zarn::WellKnownRows FindWellKnownRows(const GameTables& tables);
