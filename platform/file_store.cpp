#include "platform/file_store.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

#include <fcntl.h>
#include <sys/file.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Many times what the record holds. The parser recurses at each dot of a key, and an endless one would crash it.
constexpr std::size_t mostBytes = 32 << 10;
// Another game holds the lock only while it writes a few lines.
constexpr auto lockPatience = 2s;
constexpr auto lockRetry = 10ms;

using Record = std::map<std::string, std::int64_t, std::less<>>;

struct Reading {
    Record record;
    bool flawed = false; // something in the file was passed over
};

// False if the line is not one that the store would write.
bool take(std::string_view line, const StoreKeys& keys, Record& record) {
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return true;
    try {
        const toml::table entry = toml::parse(line);
        if (entry.size() != 1) return false;
        const std::string name(entry.cbegin()->first.str());
        const std::optional<std::int64_t> value = entry[name].value_exact<std::int64_t>();
        if (!value || (keys && !keys(name, *value)) || record.contains(name)) return false;
        record.emplace(name, *value);
        return true;
    } catch (const toml::parse_error&) {
        return false;
    }
}

Reading readLines(const fs::path& file, const StoreKeys& keys) {
    Reading reading;
    std::error_code error;
    const fs::file_type type = fs::status(file, error).type();
    if (type == fs::file_type::not_found) return reading;
    std::ifstream in(file, std::ios::binary);
    if (type != fs::file_type::regular || !in) {
        reading.flawed = true;
        return reading;
    }

    std::string text(mostBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > mostBytes) {
        reading.flawed = true;
        text.resize(mostBytes);
    }
    std::size_t start = 0;
    for (std::size_t end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        if (!take(std::string_view(text).substr(start, end - start), keys, reading.record)) reading.flawed = true;
    }
    // A line without its end was cut short, and so may its number be.
    if (start < text.size()) reading.flawed = true;
    return reading;
}

// Waits until a file, or a folder's list of names, is on the disk.
bool sync(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

std::optional<Failure> replace(const fs::path& file, const Record& record) {
    toml::table table;
    for (const auto& [key, value] : record) table.insert(key, value);
    const fs::path draft = file.string() + ".new";
    std::ofstream out(draft, std::ios::trunc);
    out << table << '\n';
    out.close();

    std::error_code error;
    std::optional<Failure> failure;
    if (!out || !sync(draft)) {
        failure = Failure{"cannot write " + draft.string()};
    } else if (fs::rename(draft, file, error); error) {
        failure = Failure{"cannot replace " + file.string() + ": " + error.message()};
    } else {
        sync(file.parent_path());
    }
    fs::remove(draft, error);
    return failure;
}

// Under a name that no earlier casualty has. Says whether the place is now free.
bool moveAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".unreadable";
    for (int n = 2; fs::exists(aside, error); ++n) aside = file.string() + ".unreadable" + std::to_string(n);
    fs::rename(file, aside, error);
    return !error || error == std::errc::no_such_file_or_directory;
}

// One game's hold on the record, which the system lets go of when the game ends, however it ends.
class Lock {
public:
    explicit Lock(const fs::path& file)
        : file_(file), descriptor_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)),
          openError_(descriptor_ < 0 ? errno : 0) {}
    ~Lock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    std::optional<Failure> take() const {
        if (descriptor_ < 0) return Failure{"cannot open " + file_.string() + ": " + std::strerror(openError_)};
        for (auto waited = 0ms; ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0; waited += lockRetry) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= lockPatience) {
                return Failure{"another game keeps " + file_.string() + " locked"};
            }
            std::this_thread::sleep_for(lockRetry);
        }
        return std::nullopt;
    }

private:
    fs::path file_;
    int descriptor_;
    int openError_;
};

class FileStore final : public Store {
public:
    FileStore(fs::path file, StoreKeys keys) : file_(std::move(file)), keys_(std::move(keys)) {
        if (!file_.empty()) record_ = readLines(file_, keys_).record;
    }

    std::optional<std::int64_t> get(const std::string& key) const override {
        const auto found = record_.find(key);
        return found == record_.end() ? std::nullopt : std::optional(found->second);
    }

    void set(const std::string& key, std::int64_t value) override {
        if (!keys_ || keys_(key, value)) record_.insert_or_assign(key, value);
    }

    std::optional<Failure> update(const std::function<void()>& change) override {
        if (file_.empty()) {
            change();
            return std::nullopt;
        }
        std::error_code error;
        fs::create_directories(file_.parent_path(), error);
        const Lock lock(file_.string() + ".lock");
        std::optional<Failure> failure = lock.take();

        // What is stored wins over what this game has only read or failed to store.
        const Reading stored = failure ? Reading{} : readLines(file_, keys_);
        for (const auto& [key, value] : stored.record) record_.insert_or_assign(key, value);
        change();
        if (failure) return failure;
        if (stored.flawed && !moveAside(file_)) return Failure{"cannot move " + file_.string() + " aside"};
        std::optional<Failure> unwritten = replace(file_, record_);
#ifdef __EMSCRIPTEN__
        // In a browser the folder is in memory until the page copies it, whole, into the browser's storage.
        if (!unwritten) page::persistStore();
#endif
        return unwritten;
    }

private:
    fs::path file_;
    StoreKeys keys_;
    Record record_;
};

} // namespace

std::unique_ptr<Store> openStore(const fs::path& folder, const std::string& name, StoreKeys keys) {
    return std::make_unique<FileStore>(folder.empty() ? fs::path{} : folder / (name + ".toml"), std::move(keys));
}

} // namespace platform
