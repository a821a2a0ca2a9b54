/*
 * Runs each HTTP GET on its own detached thread and publishes the outcome through `done_`: the
 * worker writes the plain result fields first and stores the flag last, so readers that wait for
 * done() need no lock.
 */
#include "platform/WebRequest.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace hh {

namespace {

std::once_flag curlReady;

// The body is not kept: the game only asks whether the server answered.
size_t DropBody(char*, size_t size, size_t count, void*) {
  // Any other count would make curl abort the transfer with a write error.
  return size * count;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, WebTimeouts timeouts) {
  // Global setup must finish before a worker uses curl; call_once makes simultaneous first callers
  // wait for it.
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  auto req = std::make_shared<WebRequest>();
  req->url_ = url;
  std::thread([req, timeouts] { req->Run(timeouts); }).detach();
  return req;
}

void WebRequest::Run(WebTimeouts timeouts) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    connectionError_ = true;
    error_ = "the request could not be made";
    done_.store(true, std::memory_order_release);
    return;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connectMilliseconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeouts.totalMilliseconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals, for threads
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DropBody);
  const CURLcode rc = curl_easy_perform(curl);
  if (rc == CURLE_OK) {
    // A 404 also lands here, as CURLOPT_FAILONERROR is not set: status_ becomes 404 and
    // connectionError_ stays false.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
  } else {
    connectionError_ = true;
    error_ = curl_easy_strerror(rc);
  }
  curl_easy_cleanup(curl);
  done_.store(true, std::memory_order_release);
}

}  // namespace hh
