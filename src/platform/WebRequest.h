// Web requests: one GET to an address on a worker thread, so a frame never waits on the network.
//
//   auto req = WebRequest::Get("https://example.com/ping");
//   co_await Until([req] { return req->done(); });
//   if (req->connectionError()) ...   // no network, name not resolved, refused, timed out
//
// A reply with any HTTP status, an error status included, is a completed request without a
// connection error. The request owns its state jointly with its worker: dropping the last
// handle while the worker runs is safe (the worker finishes on its own and frees it).
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace hh {

struct WebTimeouts {
  long connectMilliseconds = 5000;  // to reach the server
  long totalMilliseconds = 10000;   // for the whole exchange
};

class WebRequest {
 public:
  // Starts the request at once on its own thread.
  static std::shared_ptr<WebRequest> Get(const std::string& url, WebTimeouts timeouts = {});

  bool done() const { return done_.load(std::memory_order_acquire); }
  // Meaningful once done().
  bool connectionError() const { return connectionError_; }
  long status() const { return status_; }  // HTTP status; 0 without a reply
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }

 private:
  void Run(WebTimeouts timeouts);
  std::string url_;
  bool connectionError_ = false;
  long status_ = 0;
  std::string error_;
  std::atomic<bool> done_{false};
};

}  // namespace hh
