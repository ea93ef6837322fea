#pragma once

#include <string>
#include <string_view>

// Small values by key, kept in the data folder from one run to the next. A key holds one value of one type, and
// reading it as another type gives the fallback. A store that cannot be read is logged, copied aside and begun anew.
namespace Engine::Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});

void SetInt(std::string key, int value);
void SetFloat(std::string key, float value);
void SetString(std::string key, std::string value);

/// Writes what has changed; `Runtime` does so on pausing and quitting. A failure is logged, and the next call retries.
void Flush();

}  // namespace Engine::Preferences
