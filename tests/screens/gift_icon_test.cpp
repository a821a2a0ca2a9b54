// The gift icon's connection probe against a local server: an error page keeps the icon, a
// closed port removes it; the frames go on while the request runs.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ScreenWorld.h"
#include "platform/WebRequest.h"
#include "screens/IcoPresent.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

// A socket listening on 127.0.0.1 at a free port.
int ListenLocal(int& port) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(s, 4) != 0) return -1;
  socklen_t len = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  port = ntohs(a.sin_port);
  return s;
}

// Answers every request with "500 Internal Server Error" until stopped; a held server keeps its
// answer back until Release(), so a test can look at the frames while the request waits.
class ErrorServer {
 public:
  explicit ErrorServer(bool held = false) : held_(held) {
    fd_ = ListenLocal(port_);
    thread_ = std::thread([this] {
      while (!stop_) {
        int c = accept(fd_, nullptr, nullptr);
        if (c < 0) break;
        char buf[2048];
        [[maybe_unused]] ssize_t n = read(c, buf, sizeof buf);
        while (held_ && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const char reply[] =
            "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\nConnection: close\r\n\r\n"
            "oops\n";
        [[maybe_unused]] ssize_t w = write(c, reply, sizeof reply - 1);
        close(c);
      }
    });
  }
  ~ErrorServer() {
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ping"; }
  void Release() { held_ = false; }

 private:
  int fd_ = -1, port_ = 0;
  std::atomic<bool> held_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// An address on a local port that nothing listens on.
std::string ClosedPortUrl() {
  int port = 0;
  int s = ListenLocal(port);
  close(s);
  return "http://127.0.0.1:" + std::to_string(port) + "/ping";
}

class GiftIcon : public ::testing::Test {
 protected:
  // `probe` is the address; a test world has no person playing, so the setting asks for it.
  void Start(const std::string& probe, bool probeWithoutPlayer = true) {
    w->settings().Set(
        {{"web", {{"connectivityProbe", probe}, {"probeWithoutPlayer", probeWithoutPlayer}}}});
    ASSERT_TRUE(w.Load(R"({"scene": "play", "objects": [
      {"name": "Canvas", "components": {"canvas": {}}, "children": [
        {"template": "UI/IcoPresent"}]}]})"));
    w.Step(1);
    // A refused connection can be answered within that first frame, and the icon is gone then.
    SceneObject* obj = w.Find("IcoPresent");
    icon = obj ? static_cast<IcoPresent*>(obj->FindScript("IcoPresent")) : nullptr;
  }
  // Frames of game until the probe has finished (or a few seconds of wall time went by).
  void StepUntilAnswered() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (w->FindAny("IcoPresent") && icon->step != -1 &&
           std::chrono::steady_clock::now() < until) {
      w.Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    w.Step(2);
  }
  ScreenWorld w;
  IcoPresent* icon = nullptr;
};

TEST_F(GiftIcon, ServerAnsweringWithAnErrorKeepsTheIcon) {
  ErrorServer server(/*held=*/true);
  Start(server.url());
  ASSERT_NE(icon, nullptr);
  w.Step(3);
  EXPECT_EQ(icon->step, 1) << "waiting, and the frames went on";
  server.Release();
  StepUntilAnswered();
  EXPECT_TRUE(w.Shown("IcoPresent"));
  EXPECT_EQ(icon->step, -1);
}

TEST_F(GiftIcon, ClosedPortRemovesTheIcon) {
  Start(ClosedPortUrl());
  StepUntilAnswered();
  EXPECT_FALSE(w->FindAny("IcoPresent"));
}

// A run without a person playing (headless, a replay, a screenshot) asks nobody: the icon
// stays from the first frame on, so two equal runs end alike whatever the network does.
TEST_F(GiftIcon, WithoutAPlayerTheIconStaysAndAsksNothing) {
  Start(ClosedPortUrl(), /*probeWithoutPlayer=*/false);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->step, -1) << "finished without a request";
  w.Step(30);
  EXPECT_TRUE(w.Shown("IcoPresent"));
}

TEST_F(GiftIcon, RewardShownElsewhereRemovesTheIconAndItsButtonRaisesTheFlag) {
  ErrorServer server;
  Start(server.url());
  w.Press("IcoPresent");
  EXPECT_TRUE(V::ShowADrewad);
  V::ADrewadShowed = 1;
  w.Step(2);
  EXPECT_FALSE(w->FindAny("IcoPresent"));
}

TEST(WebGet, ReportsTheStatusOfAnErrorReplyAndAConnectionErrorOfAClosedPort) {
  ErrorServer server;
  auto ok = WebRequest::Get(server.url());
  auto refused = WebRequest::Get(ClosedPortUrl());
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while ((!ok->done() || !refused->done()) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(ok->done());
  EXPECT_FALSE(ok->connectionError()) << ok->error();
  EXPECT_EQ(ok->status(), 500);
  ASSERT_TRUE(refused->done());
  EXPECT_TRUE(refused->connectionError());
  EXPECT_EQ(refused->status(), 0);
}

TEST(WebGet, OtherSchemesAreConnectionErrors) {
  auto req = WebRequest::Get("file:///etc/hostname");
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (!req->done() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(req->done());
  EXPECT_TRUE(req->connectionError());
}

}  // namespace
}  // namespace hh::test
