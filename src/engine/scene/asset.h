#pragma once

#include <string>

// Base of what data can name by path: sprites, sounds, templates. An asset lives until the program ends.
class Asset {
public:
    explicit Asset(std::string name = {}) : m_name(std::move(name)) {}
    virtual ~Asset() = default;

    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};
