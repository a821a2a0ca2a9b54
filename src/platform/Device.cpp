/*
 * Turns the environment's locale into an English language name: LanguageFromEnvironment picks the
 * variable, then LanguageFromLocale cuts out the language code and looks it up.
 */
#include "platform/Device.h"

#include <cstdlib>
#include <map>

namespace hh {

std::string Device::LanguageFromLocale(const std::string& locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
    return "English";
  // "pt_BR.UTF-8" gives "pt"; without a separator, substr keeps the whole string.
  const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
  static const std::map<std::string, std::string> names = {
      {"en", "English"},    {"ru", "Russian"},   {"de", "German"}, {"tr", "Turkish"},
      {"es", "Spanish"},    {"ja", "Japanese"},  {"fr", "French"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"uk", "Ukrainian"}, {"pl", "Polish"}, {"zh", "Chinese"},
      {"ko", "Korean"},     {"nl", "Dutch"},
  };
  auto it = names.find(code);
  return it != names.end() ? it->second : code;
}

std::string Device::LanguageFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // A variable set to an empty string counts as unset.
    if (v && *v) return LanguageFromLocale(v);
  }
  return "English";
}

}  // namespace hh
