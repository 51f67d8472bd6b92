#pragma once

#include "zarn/data/data_loader.h"

#include <map>
#include <string>

// Sheets written as CSV, by name.
using CsvSheets = std::map<std::string, std::string>;

// The shipped sheets, some of them replaced.
Zarn::AssetLoader ShippedSheets(CsvSheets replaced = {});

// Puts the shipped data in force, with its asset columns empty and some sheets replaced. Errors go to the log.
void PublishShippedData(CsvSheets replaced = {});
