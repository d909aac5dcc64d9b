// A real web server on the loopback interface, whose every answer the test writes.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class WebServer {
public:
    // The certificate of an https server is signed by nobody but itself.
    enum class Scheme { Http, Https };

    explicit WebServer(Scheme scheme = Scheme::Http);
    ~WebServer();

    // How an answer is sent: whole; whole, and then the connection is left open until the client gives up; or ten
    // bytes at a time, a hundred bytes a second, until it is all sent or the client gives up.
    enum class Pace { Whole, ThenStall, Trickle };

    // `response` is sent as it stands. Gives the address.
    std::string serve(const std::string& path, std::string response, Pace pace = Pace::Whole);
    static std::string response(const std::string& status, const std::string& body);

    // While the server is held, requests wait for their answers.
    void hold(bool held) { held_ = held; }
    int requests() const { return requests_; }

private:
    struct Answer {
        std::string response;
        Pace pace = Pace::Whole;
    };

    void talk(int client);

    Scheme scheme_;
    int listener_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::atomic<bool> held_ = false;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};

} // namespace testing_support
