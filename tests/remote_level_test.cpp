// The remote level: the real module, fetched by the real game from a real server.
#include "module_version.h"
#include "platform/file_store.h"
#include "platform/remote/library_loader.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/web_server.h"
#include "tools/walk/guide.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <sstream>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing_support::WebServer;

constexpr const char* moduleFile = MIRTHWICK_DATA_DIR "/games/mirthwick/level15.so";

// A file that cannot be opened gives an empty string here, not an error.
std::string contentsOf(const char* file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::string digestOf(const std::string& bytes) {
    return *platform::LibraryLoader().digestOf(std::as_bytes(std::span(bytes)));
}

// With the last letter of every `name` changed.
std::string misspelt(std::string bytes, const std::string& name) {
    // The length stays the same, so nothing else in the module moves. The search resumes at the
    // same place and goes on because the changed name no longer matches: "WEBPVP8" has become
    // "WEBPVP_". A name that already ended in an underscore would be found there again without
    // end.
    for (std::size_t at = 0; (at = bytes.find(name, at)) != std::string::npos;) bytes[at + name.size() - 1] = '_';
    return bytes;
}

int modulesLoaded() {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    for (std::string line; std::getline(maps, line);) {
        // A loaded library appears in the maps as several mappings. Counting just the executable
        // one, r-xp, makes one module count once.
        if (line.find("mirthwick-module") != std::string::npos && line.find("r-xp") != std::string::npos) ++count;
    }
    return count;
}

class RemoteLevel : public testing::Test {
protected:
    RemoteLevel() : standardError(std::cerr.rdbuf(complaints.rdbuf())) {}
    // This body runs before the members are destroyed, so std::cerr has its own buffer back before
    // complaints goes away.
    ~RemoteLevel() override { std::cerr.rdbuf(standardError); }

    void start(const std::string& address, const std::string& digest, std::chrono::seconds stall = 20s,
               std::chrono::seconds longest = 180s) {
        home.write("settings.toml", "remote_level = {address = '" + address + "', digest = '" + digest + "'}");
        playtest::Options options{.level = 15, .home = home.path()};
        options.downloads.stall = stall;
        options.downloads.longest = longest;
        // The new session is made before the assignment destroys the former one, so for a moment
        // both exist.
        session = std::move(*playtest::Session::start(data, options));
        // Drops what was written up to here, including by the former session as it went, so that a
        // test reads complaints of the new session alone.
        complaints.str("");
    }
    void start() { start(soundAddress, digestOf(module)); }

    walk::Player player() const { return walk::Player(*session); }
    stage::Clip at(std::string_view path) const { return session->stage().root().children().front()[path]; }
    void awaitLevel() const {
        player().await("the level", [this] { return static_cast<bool>(session->level()); });
    }
    // The server counts a request even while it holds back the answer, so a test can wait for a
    // fetch to be under way and then act in the middle of it.
    void awaitRequests(int count) const {
        player().await("the request", [&] { return server.requests() == count; });
    }
    void leave() const { player().pressEach({"options", "levelSelectBtn"}); }

    const std::string module = contentsOf(moduleFile);
    std::ostringstream complaints;
    // Must stay below complaints: the constructor fills it while redirecting std::cerr into the
    // buffer of complaints, which has to exist by then.
    std::streambuf* standardError;
    WebServer server;
    WebServer impostor{WebServer::Scheme::Https};
    // Built from server and module, so both have to be declared above it.
    const std::string soundAddress = server.serve("/games/mirthwick/level15.so", WebServer::response("200 OK", module));
    testing_support::ScratchFolder home;
    playtest::Data data{MIRTHWICK_DATA_DIR};
    // Declared last and so destroyed first, while the servers, the folder and the data that it was
    // started with still exist.
    std::unique_ptr<playtest::Session> session;
};

TEST_F(RemoteLevel, IsFetchedThroughARedirectPlayedScoredAndUnloaded) {
    // The Location header travels inside the status text. The redirect has a body of its own, so
    // the digest can match only if it is taken of the final answer.
    start(server.serve("/moved", WebServer::response("302 Found\r\nLocation: " + soundAddress, "elsewhere")),
          digestOf(module));
    awaitLevel();
    EXPECT_FALSE(at("loader_mc").shown());
    EXPECT_EQ(modulesLoaded(), 1);

    walk::Player guided = player();
    walk::guideTo(15)->walkthrough(guided);
    guided.awaitView("bg1");
    EXPECT_FALSE(at("options").shown());
    guided.await("the end screen", [this] { return session->screen() == "escapepage"; });

    const auto store = platform::openStore(home.path(), "Tovrinal");
    EXPECT_EQ(store->get("gameScore15"), 5'000'000 / store->get("timeCount15").value());
    // The session is still alive on the end screen, so the module has to go with the level and not
    // with the game.
    EXPECT_EQ(modulesLoaded(), 0);
    EXPECT_EQ(complaints.str(), "");
}

TEST_F(RemoteLevel, EveryFailureSaysWhyInOneLineAndLeavesTheWayOut) {
    const std::string sound = digestOf(module);
    const auto served = [this](const std::string& path, const std::string& body, const std::string& status = "200 OK") {
        return server.serve(path, WebServer::response(status, body));
    };
    // These variants are served with digests of their own changed bytes. With the digest of the
    // sound module they would all stop at the digest check and never reach the later failure that
    // each one is for.
    const std::string foreign = misspelt(module, MIRTHWICK_MODULE_ENTRY_NAME);
    const std::string needy = misspelt(module, "_ZN6engine5Level5start");
    const std::string artless = misspelt(module, "WEBPVP8");
    const std::string half = module.substr(0, module.size() / 2);
    // Without a Content-Length the client cannot know the size beforehand, so the limit of 64 MiB
    // has to be kept while the bytes arrive.
    const std::string unmeasured = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    using enum WebServer::Pace;
    // Opening a pipe for reading blocks until somebody writes to it, so a loader that did not look
    // at the kind of file first could hang here.
    const std::filesystem::path pipe = home.path() / "pipe";
    ::mkfifo(pipe.c_str(), 0600);

    // The two times tell the slow cases apart: the stalled answer meets a stall limit of 1 s,
    // while the trickle keeps sending and meets the total of 2 s. The huge length, 67108865, is 64
    // * 1024 * 1024 + 1, one byte over the limit, and the endless body is that long too.
    const struct {
        std::string address;
        std::string digest;
        std::string why;
        std::chrono::seconds stall = 20s;
        std::chrono::seconds longest = 180s;
    } cases[] = {
        {"", sound, "address is not set"},
        {soundAddress, "", "digest is not set"},
        {soundAddress, sound.substr(1), "digest is not set"},
        {served("/longer", module + '\0'), sound, "is not the one set"},
        {"file:nowhere.so", sound, "nowhere.so"},
        {"file://" + pipe.string(), sound, "not a regular file"},
        {"file:///dev/zero", sound, "not a regular file"},
        {served("/gone", module, "404 Not Found"), sound, "404"},
        {served("/choice", module, "300 Multiple Choices"), sound, "300"},
        {served("/local", "", "302 Found\r\nLocation: file://" + std::string(moduleFile)), sound, "\"file\""},
        {served("/round", "", "302 Found\r\nLocation: /round"), sound, "redirects"},
        {impostor.serve("/", WebServer::response("200 OK", module)), sound, "certificate"},
        {server.serve("/cut", WebServer::response("200 OK", module).substr(0, 1000)), sound, "closed"},
        {server.serve("/stalled", unmeasured, ThenStall), sound, "too slow", 1s},
        {server.serve("/trickle", WebServer::response("200 OK", module), Trickle), sound, "timed out", 20s, 2s},
        {server.serve("/huge", "HTTP/1.1 200 OK\r\nContent-Length: 67108865\r\n\r\n", ThenStall), sound, "64 MiB"},
        {server.serve("/endless", unmeasured + std::string((64 << 20) + 1, 'x'), ThenStall), sound, "64 MiB"},
        {served("/text", "abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", "not a module"},
        {served("/half", half), digestOf(half), "not a module"},
        {served("/foreign", foreign), digestOf(foreign), "another version"},
        {served("/needy", needy), digestOf(needy), "undefined symbol"},
        {served("/artless", artless), digestOf(artless), "damaged"},
    };
    for (const auto& [address, digest, why, stall, longest] : cases) {
        SCOPED_TRACE(address);
        start(address, digest, stall, longest);
        // A level that loads against expectation also ends the wait, so the checks below fail at
        // once instead of after ten minutes.
        walk::Player(*session, {.patience = 10min}).await("an outcome", [this] {
            return !complaints.str().empty() || session->level();
        });
        // Gives a second complaint or a leftover timer time to turn up before the checks.
        session->wait(5s);
        EXPECT_THAT(complaints.str(), HasSubstr(why));
        EXPECT_EQ(std::ranges::count(complaints.str(), '\n'), 1);
        EXPECT_TRUE(at("loader_mc").shown());
        // Frame 1 is shown while the fetch runs, and frame 2 once it has failed.
        EXPECT_EQ(at("loader_mc").frame(), 2) << "it does not say that the booth stays shut";
        EXPECT_TRUE(session->stage().reach(at("options")));
        EXPECT_THAT(at("cont_mc").children(), testing::IsEmpty());
        EXPECT_EQ(modulesLoaded(), 0);
        EXPECT_FALSE(session->stage().idleFor()) << "a timer or a poll still runs";
        leave();
    }
}

TEST_F(RemoteLevel, AFetchIsDroppedWithItsVisit) {
    server.hold(true);
    start();
    awaitRequests(1);
    EXPECT_TRUE(at("loader_mc").shown());
    EXPECT_EQ(at("loader_mc").frame(), 1);
    leave();
    // Coming back sends a second request; it does not take over the first, which is still
    // unanswered.
    player().press("levl15");
    awaitRequests(2);
    server.hold(false);
    awaitLevel();
    session->wait(2s);
    // Both held answers are now released, but the one of the abandoned visit must not add a second
    // level or module.
    EXPECT_EQ(at("cont_mc").children().size(), 1U);
    EXPECT_EQ(modulesLoaded(), 1);

    leave();
    server.hold(true);
    player().press("levl15");
    awaitRequests(3);
    leave();
    // Level 15 is on the eighth page and level 7 on the fourth, hence four steps. The pause
    // outlasts the one-second slide, during which a further press would be ignored.
    walk::Player(*session, {.pause = 1100ms}).press("nextlevel", 4);
    player().press("levl7");
    server.hold(false);
    session->wait(2s);
    // The late answer for level 15 must not put anything into the holder beside level 7.
    EXPECT_THAT(at("cont_mc").children(), testing::ElementsAre(session->level()));
    EXPECT_EQ(modulesLoaded(), 0);
    EXPECT_EQ(complaints.str(), "");
}

TEST_F(RemoteLevel, ItsTimerRunsOnceThoughTheOptionsPanelStartedItDuringTheFetch) {
    const auto secondsCounted = [this] {
        awaitLevel();
        // Long enough that a second timer running alongside would add about 100 s, far beyond the
        // tolerance of 10 below.
        session->wait(100s);
        walk::Player guided = player();
        walk::walkThrough(*walk::guideTo(15), guided);
        const auto seconds = platform::openStore(home.path(), "Tovrinal")->get("timeCount15").value();
        // The stored time would otherwise carry over into the second run and be added to its
        // count.
        std::filesystem::remove(home.path() / "Tovrinal.toml");
        return static_cast<double>(seconds);
    };
    start();
    const double undisturbed = secondsCounted();

    server.hold(true);
    start();
    // Closing the panel starts the timer while there is no level yet, and the level starts it
    // again on arrival. The two starts must not count twice.
    player().pressEach({"options", "closeOp"});
    server.hold(false);
    EXPECT_NEAR(secondsCounted(), undisturbed, 10); // the rest of the fetch counts too
}

// A module unloaded too soon crashes here, and one never unloaded is counted.
TEST_F(RemoteLevel, AModuleGoesWithItsLastHandlerAndIsFetchedAnewEachTime) {
    start();
    for (int visit = 1; visit <= 3; ++visit) {
        awaitLevel();
        // One more request for each visit shows that the module is not kept from the last one.
        EXPECT_EQ(server.requests(), visit);
        player().pressEach({"hit2", "thing1", "back_btn", "hit3", "stobj1"});
        // No pause between these presses, so that the level is left in the middle of a movement,
        // with its handlers still pending.
        walk::Player(*session, {.pause = {}}).pressEach({"hitstobj1", "options"});
        EXPECT_EQ(modulesLoaded(), 1);
        player().press("levelSelectBtn"); // the crank is still in the air
        EXPECT_EQ(modulesLoaded(), 0);
        player().press("levl15");
    }
    awaitLevel();
    // Ending the whole session inside the level has to release the module as well, without passing
    // through leave().
    session.reset();
    EXPECT_EQ(modulesLoaded(), 0);
}

} // namespace
