#pragma once

#include <optional>
#include <string>

// Credentials, encrypted at rest in the data folder. The random key lies beside them, and both files are readable by
// their owner only. Every change is written at once, and throws if it cannot be.
namespace ProtectedStore {

std::optional<std::string> Get(const std::string& name);
void Set(const std::string& name, const std::string& value);
void Remove(const std::string& name);

// Whether the store is there but cannot be read.
bool IsDamaged();
// Renames both files, so that an unreadable store is kept for whoever can make use of it, and a new one begins.
void SetAsideDamagedFiles();

} // namespace ProtectedStore
