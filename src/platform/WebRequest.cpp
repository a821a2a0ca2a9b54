#include "platform/WebRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <thread>

#include "platform/internal/network/CurlLibrary.h"

namespace hh {

namespace {

// The few libcurl functions a request calls, found in the opened library.
struct CurlApi {
  void* handle = nullptr;
  std::string problem;  // empty when every function below was found
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
};

CurlApi OpenCurl(const char* soname) {
  CurlApi api;
  api.handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!api.handle) {
    const char* why = dlerror();
    api.problem = std::string("cannot open ") + soname + (why ? std::string(": ") + why : "");
    return api;
  }
  auto find = [&](auto& fn, const char* name) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(api.handle, name));
    if (!fn && api.problem.empty()) api.problem = std::string(soname) + " has no " + name;
  };
  find(api.globalInit, "curl_global_init");
  find(api.easyInit, "curl_easy_init");
  find(api.easySetopt, "curl_easy_setopt");
  find(api.easyPerform, "curl_easy_perform");
  find(api.easyGetinfo, "curl_easy_getinfo");
  find(api.easyStrerror, "curl_easy_strerror");
  find(api.easyCleanup, "curl_easy_cleanup");
  return api;
}

// The game's libcurl, opened and set up by the first request (on its worker, so the frame that
// asks does not wait for the loading); kept open for the rest of the run.
const CurlApi& Curl() {
  static const CurlApi api = [] {
    CurlApi a = OpenCurl(internal::kCurlLibrary);
    if (a.problem.empty() && a.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      a.problem = "libcurl could not be set up";
    return a;
  }();
  return api;
}

// The body is not kept: the game only asks whether the server answered.
size_t DropBody(char*, size_t size, size_t count, void*) {
  // Any other count would make curl abort the transfer with a write error.
  return size * count;
}

}  // namespace

namespace internal {

std::string CurlLibraryProblem(const char* soname) {
  CurlApi api = OpenCurl(soname);
  if (api.handle) dlclose(api.handle);
  return api.problem;
}

}  // namespace internal

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, WebTimeouts timeouts) {
  auto req = std::make_shared<WebRequest>();
  req->url_ = url;
  std::thread([req, timeouts] { req->Run(timeouts); }).detach();
  return req;
}

void WebRequest::Run(WebTimeouts timeouts) {
  const CurlApi& api = Curl();
  CURL* curl = api.problem.empty() ? api.easyInit() : nullptr;
  if (!curl) {
    connectionError_ = true;
    error_ = api.problem.empty() ? "the request could not be made"
                                 : "the request could not be made (" + api.problem + ")";
    done_.store(true, std::memory_order_release);
    return;
  }
  // Called through a pointer the options are not type-checked: every value has the type the
  // option takes (long, a string, a callback).
  api.easySetopt(curl, CURLOPT_URL, url_.c_str());
  api.easySetopt(curl, CURLOPT_HTTPGET, 1L);
  api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  api.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectMilliseconds));
  api.easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.totalMilliseconds));
  api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals, for threads
  api.easySetopt(curl, CURLOPT_WRITEFUNCTION, &DropBody);
  const CURLcode rc = api.easyPerform(curl);
  if (rc == CURLE_OK) {
    api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
  } else {
    connectionError_ = true;
    error_ = api.easyStrerror(rc);
  }
  api.easyCleanup(curl);
  done_.store(true, std::memory_order_release);
}

}  // namespace hh
