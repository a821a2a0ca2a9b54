#include "platform/JsonRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hh {

namespace {

struct TooDeep {};

}  // namespace

bool ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& out,
                     std::string& error) {
  // Non-blocking, so opening a FIFO with no writer returns at once instead of waiting.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": cannot open";
    return false;
  }
  auto fail = [&](const std::string& what) {
    ::close(fd);
    error = path + ": " + what;
    return false;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail("cannot open");
  if (!S_ISREG(st.st_mode)) return fail("not a regular file");
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return fail(tooLarge);
  std::string text(static_cast<size_t>(st.st_size), '\0');
  size_t done = 0;
  // The file may grow while it is read: read at most one byte past the limit to notice.
  while (true) {
    if (done == text.size()) {
      if (text.size() > maxBytes) return fail(tooLarge);
      text.resize(std::min(maxBytes + 1, text.size() + 4096));
    }
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0) return fail("read failed");
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (done > maxBytes) {
    error = path + ": " + tooLarge;
    return false;
  }
  text.resize(done);
  out = std::move(text);
  return true;
}

template <class BasicJson>
bool ParseJsonText(const std::string& text, BasicJson& out, std::string& error, int maxDepth) {
  // The callback sees every object and array as it opens, at its depth (the root at 0).
  auto limit = [maxDepth](int depth, typename BasicJson::parse_event_t event, BasicJson&) {
    if ((event == BasicJson::parse_event_t::object_start ||
         event == BasicJson::parse_event_t::array_start) &&
        depth >= maxDepth)
      throw TooDeep{};
    return true;
  };
  try {
    out = BasicJson::parse(text, limit);
  } catch (const TooDeep&) {
    error = "broken JSON: nested deeper than " + std::to_string(maxDepth) + " levels";
    return false;
  } catch (const typename BasicJson::exception& e) {
    error = std::string("broken JSON: ") + e.what();
    return false;
  }
  return true;
}

template bool ParseJsonText(const std::string&, nlohmann::json&, std::string&, int);
template bool ParseJsonText(const std::string&, nlohmann::ordered_json&, std::string&, int);

}  // namespace hh
