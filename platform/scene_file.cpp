/*
 * Packs a scene into one block of bytes and reads it back, from memory or from a mapped file.
 * `packScene` builds the tree as nested JSON arrays, encodes them as CBOR, appends the pictures'
 * bytes and fills in the header last, since the checksum covers what lies behind it. `unpackScene`
 * checks the header and the checksum before `TreeReader` walks the tree. The values carry no
 * names, so each read function must take them in exactly the order in which its `pack` counterpart
 * wrote them. Pictures are not copied on reading: they stay views into the bytes, whose owner
 * travels with the scene.
 */
#include "platform/scene_file.h"

#include "platform/screen/parallel.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::json;
using stage::Node;

static_assert(std::endian::native == std::endian::little, "the header is written as it lies in memory");

// A file is this header, the tree as CBOR, and the WebP bytes of each picture in turn.
struct Header {
    // These defaults serve twice: `packScene` writes them, and `unpackScene` compares a file with
    // a fresh `Header{}`.
    std::array<char, 8> magic{'M', 'W', 'S', 'C', 'E', 'N', 'E', '\n'};
    // Must match exactly on reading, so a change to the packed fields or their order needs a new
    // number here. The checksum would not notice such a change.
    std::uint32_t version = 3;
    std::uint32_t checksum = 0; // of all that follows the header
    // Also tells where the pictures begin. The fields take 8 + 4 + 4 + 8 = 24 bytes with no gap
    // between them, so no unset padding gets into the file.
    std::uint64_t treeSize = 0;
};

constexpr int largestPicture = 4096;
constexpr int deepestNesting = 100; // clips within clips
constexpr std::size_t framesPerWord = 64;

// A level's pictures are megabytes, which one core sums in milliseconds: the press that opens a level waits for it.
// So the parts are summed on several cores and their sums combined, which gives the sum of the whole.
std::uint32_t checksumOf(std::span<const std::byte> bytes) {
    constexpr std::size_t part = std::size_t{1} << 20;
    constexpr std::size_t mostThreads = 8;
    // Rounds up, and gives one part even for no bytes, so that `sums[0]` exists. 2.5 MiB make
    // three parts, the last of half a MiB.
    const std::size_t parts = std::max<std::size_t>(1, (bytes.size() + part - 1) / part);
    const auto piece = [&](std::size_t i) { return bytes.subspan(i * part, std::min(part, bytes.size() - i * part)); };
    std::vector<uLong> sums(parts);
    inParallel(parts, std::min(parts, mostThreads), [&](std::size_t i) {
        sums[i] = crc32_z(0, reinterpret_cast<const Bytef*>(piece(i).data()), piece(i).size());
    });
    uLong sum = sums[0];
    // The parts must be joined from first to last, each with its own length, because a CRC depends
    // on where its bytes stand.
    for (std::size_t i = 1; i < parts; ++i) sum = crc32_combine(sum, sums[i], static_cast<z_off_t>(piece(i).size()));
    return static_cast<std::uint32_t>(sum);
}

// Everything is packed as an array in the order of its fields, which reads several times faster than named fields.

Json pack(const stage::Matrix& m) {
    // The identity is packed as a null, which takes a single byte. `readMatrix` turns it back into
    // a default matrix.
    return m == stage::Matrix{} ? Json() : Json{m.a, m.b, m.c, m.d, m.tx, m.ty};
}

Json pack(const stage::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

Json pack(stage::FrameSet frames) {
    Json words = Json::array();
    // The lowest 64 frames go first, and the mask keeps `to_ullong` from throwing on the bits
    // above them. The loop ends with the last set bit: bits 0 and 70 become the words 1 and 64,
    // and an empty set becomes an empty array.
    for (; frames.any(); frames >>= framesPerWord) words.push_back((frames & stage::FrameSet(~0ULL)).to_ullong());
    return words;
}

Json pack(const stage::Motion& motion) {
    Json keys = Json::array();
    // The easing goes straight after the frame here, before the pose, and `readMotion` relies on
    // that.
    for (const auto& [frame, pose, easing] : motion.keys)
        keys.push_back({frame, easing, pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY, pose.alpha});
    return {pack(motion.placement), motion.pivot.x, motion.pivot.y, keys};
}

Json pack(const stage::Field& field) {
    Json glyphs = Json::array();
    for (const stage::Glyph& glyph : field.glyphs)
        glyphs.push_back({glyph.picture, pack(glyph.placement), glyph.advance});
    return {field.anchor, glyphs};
}

Json pack(const Node& node) {
    // Stays null when there are no motions and turns into an array at the first `push_back`. The
    // reader's `array()` takes a null as a length of 0, and the same holds for the children below.
    Json motions;
    for (const stage::Motion& motion : node.motions) motions.push_back(pack(motion));
    // These four fields open every node. The two of a leaf make 6, and the eleven of a clip make
    // 15, which are the counts that `readNode` demands.
    Json packed{node.kind, pack(node.on), motions, pack(node.placement)};
    if (node.kind != Node::Kind::Clip) {
        packed.insert(packed.end(), {pack(node.box), node.picture});
        return packed;
    }
    Json children;
    for (const Node& child : node.children) children.push_back(pack(child));
    packed.insert(packed.end(), {node.name, node.frames, node.labels.empty() ? Json() : Json(node.labels), node.alpha,
                                 node.hidden, node.solid, node.plays, node.rounds,
                                 node.window ? pack(*node.window) : Json(), node.field ? pack(*node.field) : Json()});
    // Added by itself so that it can be moved: an initializer list would copy the whole subtree at
    // every level.
    packed.push_back(std::move(children));
    return packed;
}

// The readers below throw at what does not fit. `unpackScene` makes a failure of it.
void require(bool sound) {
    if (!sound) throw std::out_of_range("a value is out of range");
}

// Reads the tree's CBOR item by item straight into the scene: building the JSON library's document first took most
// of the time of opening a level. It takes only what the packer writes (arrays of known length, whole numbers,
// floats, text, true, false and null) and refuses everything else.
class TreeReader {
public:
    explicit TreeReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ == bytes_.size(); }

    // Takes a null, if one comes next.
    bool null() {
        // When something else comes next the position stays put, so a caller can test for an
        // optional value and then read it as usual.
        if (at_ == bytes_.size() || bytes_[at_] != std::byte{0xF6}) return false;
        ++at_;
        return true;
    }

    // The length of the array that comes next; a null is an empty one.
    std::size_t array() {
        if (null()) return 0;
        const Head head = read();
        // Each item takes a byte at least, so a damaged length cannot claim more than there is.
        require(head.major == 4 && head.value <= bytes_.size() - at_);
        return static_cast<std::size_t>(head.value);
    }

    // For arrays whose length is fixed by the format. Unlike the overload above, it refuses a
    // null.
    void array(std::size_t length) {
        const Head head = read();
        require(head.major == 4 && head.value == length);
    }

    std::uint64_t natural() {
        const Head head = read();
        require(head.major == 0);
        return head.value;
    }

    int integer(int least, int most) {
        const Head head = read();
        // Bounds the raw value before it is cast to a signed type, where a huge one would turn
        // negative. With no pictures `most` is -1 and the sum wraps to 0, and the range check
        // below still refuses whatever comes.
        require((head.major == 0 || head.major == 1) && head.value <= static_cast<std::uint64_t>(most) + 1);
        // CBOR keeps a negative number n as -1 - n, so -5 arrives as major type 1 with the value
        // 4.
        const std::int64_t value =
            head.major == 0 ? static_cast<std::int64_t>(head.value) : -1 - static_cast<std::int64_t>(head.value);
        require(value >= least && value <= most);
        return static_cast<int>(value);
    }

    template <typename Enum>
    Enum choice(Enum last) {
        // Accepts each whole number up to `last`, so the enumerators must run from 0 without gaps
        // and `last` must be the highest of them.
        return static_cast<Enum>(integer(0, static_cast<int>(last)));
    }

    float number() {
        const Head head = read();
        double value = 0;
        if (head.major == 7 && head.info == singleFloat) {
            value = std::bit_cast<float>(static_cast<std::uint32_t>(head.value));
        } else if (head.major == 7 && head.info == doubleFloat) {
            value = std::bit_cast<double>(head.value);
        } else {
            require(head.major == 0 || head.major == 1);
            value = head.major == 0 ? static_cast<double>(head.value) : -1 - static_cast<double>(head.value);
        }
        // A NaN fails this comparison too, so it is refused along with the infinities and with
        // doubles too large for a float.
        require(std::abs(value) <= std::numeric_limits<float>::max());
        return static_cast<float>(value);
    }

    bool boolean() {
        const Head head = read();
        require(head.major == 7 && (head.info == no || head.info == yes));
        return head.info == yes;
    }

    std::string text() {
        const Head head = read();
        // Compares with what is left instead of adding to `at_`, as the sum could overflow with a
        // damaged length.
        require(head.major == 3 && head.value <= bytes_.size() - at_);
        const auto* start = reinterpret_cast<const char*>(bytes_.data() + at_);
        at_ += static_cast<std::size_t>(head.value);
        return {start, static_cast<std::size_t>(head.value)};
    }

private:
    // The additional information that names a simple value or the size of what follows.
    static constexpr int no = 20, yes = 21, firstSized = 24, singleFloat = 26, doubleFloat = 27;

    struct Head {
        int major = 0;
        int info = 0;
        std::uint64_t value = 0; // the small value, the length, or the bits of a float
    };

    // Reads what starts every item: the upper three bits of the first byte are the major type, the
    // lower five hold a small value or say how many bytes of value follow. The bytes 0x18 0x64
    // give major type 0, information 24 and, from one more byte, the value 100.
    Head read() {
        require(at_ < bytes_.size());
        const auto initial = std::to_integer<int>(bytes_[at_++]);
        Head head{.major = initial >> 5, .info = initial & 31};
        if (head.info < firstSized) {
            head.value = static_cast<std::uint64_t>(head.info);
            return head;
        }
        // 28 to 31 are reserved or open-ended lengths, which the packer never writes.
        require(head.info <= doubleFloat);
        // 24, 25, 26 and 27 stand for 1, 2, 4 and 8 bytes, the highest byte first whatever the
        // machine's own order.
        const std::size_t size = std::size_t{1} << (head.info - firstSized);
        require(size <= bytes_.size() - at_);
        for (std::size_t i = 0; i < size; ++i)
            head.value = head.value << 8 | std::to_integer<std::uint64_t>(bytes_[at_++]);
        return head;
    }

    std::span<const std::byte> bytes_;
    std::size_t at_ = 0;
};

stage::Matrix readMatrix(TreeReader& in) {
    if (in.null()) return {};
    in.array(6);
    // The calls in a braced list run from left to right, which keeps the numbers in the file's
    // order. Function arguments in parentheses would not promise that.
    return {in.number(), in.number(), in.number(), in.number(), in.number(), in.number()};
}

stage::Rect readRect(TreeReader& in) {
    in.array(4);
    return {in.number(), in.number(), in.number(), in.number()};
}

stage::FrameSet readFrames(TreeReader& in, int frames) {
    stage::FrameSet set;
    std::size_t shift = 0;
    // `exchange` hands out the present shift and moves it on by 64 for the next word.
    for (std::size_t words = in.array(); words > 0; --words)
        set |= stage::FrameSet(in.natural()) << std::exchange(shift, shift + framesPerWord);
    // With 10 frames only bits 0 to 9 may be set.
    require((set >> static_cast<std::size_t>(frames)).none());
    return set;
}

stage::Motion readMotion(TreeReader& in, int frames) {
    in.array(4);
    stage::Motion motion{readMatrix(in), {in.number(), in.number()}};
    for (std::size_t keys = in.array(); keys > 0; --keys) {
        in.array(8);
        // Keys count frames from 1 and must rise strictly, so a repeated frame or one out of order
        // is refused, as is one past the parent's last frame.
        const int frame = in.integer(motion.keys.empty() ? 1 : motion.keys.back().frame + 1, frames);
        const stage::Easing easing = in.choice(stage::Easing::InOut);
        motion.keys.push_back(
            {frame, {in.number(), in.number(), in.number(), in.number(), in.number(), in.number()}, easing});
    }
    require(!motion.keys.empty());
    return motion;
}

stage::Field readField(TreeReader& in, int pictures) {
    in.array(2);
    stage::Field field{in.number()};
    for (std::size_t glyphs = in.array(); glyphs > 0; --glyphs) {
        in.array(3);
        const int picture = in.integer(0, pictures - 1);
        const stage::Matrix placement = readMatrix(in);
        field.glyphs.push_back({picture, placement, in.number()});
    }
    // A field needs one glyph for each of the characters it can show, no more and no fewer.
    require(field.glyphs.size() == stage::fieldCharacters.size());
    return field;
}

// The fields of a picture or an area, and those of a clip.
constexpr std::size_t leafFields = 6;
constexpr std::size_t clipFields = 15;

// A node's own frames and motions are checked against the frames of its parent, its children's
// against its own. The depth limit keeps a damaged tree from using up the stack by recursion.
Node readNode(TreeReader& in, int parentFrames, int pictures, int depth = 0) {
    require(depth <= deepestNesting);
    const std::size_t fields = in.array();
    // The kind must be read before the count can be judged, since it decides which count is right.
    Node node{.kind = in.choice(Node::Kind::Area)};
    require(fields == (node.kind == Node::Kind::Clip ? clipFields : leafFields));
    node.on = readFrames(in, parentFrames);
    for (std::size_t motions = in.array(); motions > 0; --motions) node.motions.push_back(readMotion(in, parentFrames));
    node.placement = readMatrix(in);
    if (node.kind != Node::Kind::Clip) {
        node.box = readRect(in);
        // An area carries this number as well, but there it means nothing: any int passes and is
        // dropped. For a picture it must be an index into the scene's pictures.
        const int picture = in.integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (node.kind == Node::Kind::Picture) {
            require(picture >= 0 && picture < pictures);
            node.picture = picture;
        }
        return node;
    }
    node.name = in.text();
    node.frames = in.integer(1, stage::maxFrames);
    for (std::size_t labels = in.array(); labels > 0; --labels) node.labels.push_back(in.text());
    // Either the clip has no labels at all or one for each frame.
    require(node.labels.empty() || std::ssize(node.labels) == node.frames);
    node.alpha = in.number();
    for (bool* flag : {&node.hidden, &node.solid, &node.plays}) *flag = in.boolean();
    node.rounds = in.integer(0, stage::maxRounds);
    if (!in.null()) node.window = readRect(in);
    if (!in.null()) node.field = readField(in, pictures);
    for (std::size_t children = in.array(); children > 0; --children)
        node.children.push_back(readNode(in, node.frames, pictures, depth + 1));
    return node;
}

// Each entry takes its bytes off the front of what is left, so the sizes alone say where a picture
// lies. Sizes of 300 and 200 need exactly 500 bytes: a shortfall fails inside the loop, a surplus
// after it.
std::vector<stage::Picture> readPictures(TreeReader& in, std::span<const std::byte> bytes) {
    std::vector<stage::Picture> pictures;
    for (std::size_t count = in.array(); count > 0; --count) {
        in.array(5);
        const std::uint64_t id = in.natural();
        const int width = in.integer(1, largestPicture);
        const int height = in.integer(1, largestPicture);
        stage::Picture picture{id, width, height, in.boolean()};
        const auto size = static_cast<std::size_t>(in.integer(0, std::numeric_limits<int>::max()));
        require(size <= bytes.size());
        picture.webp = bytes.first(size);
        bytes = bytes.subspan(size);
        pictures.push_back(picture);
    }
    require(bytes.empty());
    return pictures;
}

} // namespace

std::vector<std::byte> packScene(const stage::Scene& scene) {
    Json pictures = Json::array();
    for (const stage::Picture& picture : scene.pictures)
        pictures.push_back({picture.id, picture.width, picture.height, picture.opaque, picture.webp.size()});
    const std::vector<std::uint8_t> tree = Json::to_cbor(Json::array({pictures, pack(scene.root)}));

    // Leaves room for the header, which can only be filled in once the pictures are there to be
    // summed.
    std::vector<std::byte> bytes(sizeof(Header) + tree.size());
    std::memcpy(&bytes[sizeof(Header)], tree.data(), tree.size());
    for (const stage::Picture& picture : scene.pictures)
        bytes.insert(bytes.end(), picture.webp.begin(), picture.webp.end());
    const Header header{.checksum = checksumOf(std::span(bytes).subspan(sizeof(Header))), .treeSize = tree.size()};
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

Result<SharedScene> unpackScene(std::span<const std::byte> bytes, std::shared_ptr<const void> storage) {
    Header header;
    if (bytes.size() < sizeof header) return Failure{"not a scene file"};
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes = bytes.subspan(sizeof header);
    // Magic and version are judged before the checksum, so that a file of another version is named
    // as such and not as damaged.
    if (header.magic != Header{}.magic) return Failure{"not a scene file"};
    if (header.version != Header{}.version) return Failure{"the scene is of another version of the game"};
    // The size must be checked before the tree is cut out below, as a span does not check its own
    // bounds.
    if (header.treeSize > bytes.size() || header.checksum != checksumOf(bytes)) return Failure{"the scene is damaged"};

    try {
        TreeReader in(bytes.first(header.treeSize));
        in.array(2);
        // The pictures come before the root in the tree, and their number is needed to check the
        // indices in the nodes.
        stage::Scene scene{.pictures = readPictures(in, bytes.subspan(header.treeSize)), .storage = std::move(storage)};
        // The root has no parent, so the greatest number of frames stands in for the parent's.
        scene.root = readNode(in, stage::maxFrames, static_cast<int>(scene.pictures.size()));
        require(scene.root.kind == Node::Kind::Clip && in.atEnd());
        return std::make_shared<const stage::Scene>(std::move(scene));
    } catch (const std::exception&) {
        return Failure{"the scene is damaged"};
    }
}

// Mapping a level takes a third of the time of reading it.
Result<SharedScene> loadScene(const std::filesystem::path& file) {
    const auto failure = [&file](const std::string& why) { return Failure{file.string() + ": " + why}; };
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(file, error);
    if (error) return failure(error.message());
    // `mmap` refuses a length of 0, so an empty file gets a message of its own.
    if (size == 0) return failure("the file is empty");

    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return failure("cannot be opened");
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    // The mapping outlives the descriptor, which can be closed whether or not `mmap` succeeded.
    close(descriptor);
    if (start == MAP_FAILED) return failure("cannot be read");

    // Owns the mapping from here on. The scene takes a share of it, and if unpacking fails the
    // last share ends with this function and the file is unmapped.
    const std::shared_ptr<void> mapping(start, [size](void* address) { munmap(address, size); });
    auto scene = unpackScene({static_cast<const std::byte*>(start), size}, mapping);
    if (!scene) return failure(scene.failure().why);
    return scene;
}

} // namespace platform
