/*
 * Listens on a loopback port that the kernel picks and gives each connection a thread of its own.
 * That thread reads one request header, counts it, waits while the server is held, looks up the
 * answer for the path and sends it at its pace. The answers are shared with the test under a
 * mutex, the hold and the count as atomics. Stopping ends the accept loop, whose thread then joins
 * the talks.
 */
#include "tests/support/web_server.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace testing_support {
namespace {

using Stream = std::unique_ptr<BIO, decltype(&BIO_free_all)>;

// A filter that speaks TLS with a fresh certificate, which is sound in all but who signed it.
BIO* selfSignedTls() {
    // The certificate and the context take their own references to what they are given, so the
    // owners here may let go on return.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject itself, and the key that is certified also signs.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return BIO_new_ssl(context.get(), 0);
}

} // namespace

WebServer::WebServer(Scheme scheme) : scheme_(scheme), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    std::signal(SIGPIPE, SIG_IGN); // clients hang up in mid-answer
    setenv("no_proxy", "127.0.0.1", 0);

    // The port is left at zero, so the kernel picks a free one, and getsockname reads it back into
    // the same struct.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* address = reinterpret_cast<sockaddr*>(&place);
    if (bind(listener_, address, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, address, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port_ = ntohs(place.sin_port);

    // Started last, as the loop needs the listener. When accept fails, leaving the lambda joins
    // the talks.
    thread_ = std::thread([this] {
        std::vector<std::jthread> talks;
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
            talks.emplace_back([this, client] { talk(client); });
        }
    });
}

// The hold goes first, or held talks would never end and the join would hang. Shutting the
// listener down wakes accept, and its descriptor is closed only once no thread uses it.
WebServer::~WebServer() {
    held_ = false;
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string WebServer::serve(const std::string& path, std::string response, Pace pace) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = {std::move(response), pace};
    return (scheme_ == Scheme::Https ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

std::string WebServer::response(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

void WebServer::talk(int client) {
    BIO* plain = BIO_new_socket(client, BIO_CLOSE);
    // Freeing the chain closes the client's socket too, so every return below hangs up.
    const Stream stream(scheme_ == Scheme::Https ? BIO_push(selfSignedTls(), plain) : plain, BIO_free_all);

    std::string request;
    char next = 0;
    while (!request.ends_with("\r\n\r\n")) {
        // A client that leaves early or refuses the certificate ends here, uncounted.
        if (BIO_read(stream.get(), &next, 1) != 1) return;
        request += next;
    }
    // Counted before the wait, so a test can see that a held request has arrived.
    ++requests_;
    while (held_) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    // A copy, so that serve can change the answer during a slow send. An unknown path gives an
    // empty answer.
    const Answer answer = [&] {
        const std::scoped_lock lock(mutex_);
        return answers_[path];
    }();
    if (answer.pace == Pace::Trickle) {
        constexpr std::size_t dribble = 10;
        // An answer of 25 bytes goes out as 10, 10 and 5.
        for (std::size_t at = 0; at < answer.response.size(); at += dribble) {
            const std::string_view bytes = std::string_view(answer.response).substr(at, dribble);
            if (BIO_write(stream.get(), bytes.data(), static_cast<int>(bytes.size())) <= 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return;
    }
    BIO_write(stream.get(), answer.response.data(), static_cast<int>(answer.response.size()));
    // Blocks until the client hangs up or sends another byte.
    if (answer.pace == Pace::ThenStall) BIO_read(stream.get(), &next, 1);
}

} // namespace testing_support
