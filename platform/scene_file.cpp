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
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::json;
using stage::Node;

static_assert(std::endian::native == std::endian::little, "the header is written as it lies in memory");

// A file is this header, the tree as CBOR, and the WebP bytes of each picture in turn.
struct Header {
    std::array<char, 8> magic{'M', 'W', 'S', 'C', 'E', 'N', 'E', '\n'};
    std::uint32_t version = 3;
    std::uint32_t checksum = 0; // of all that follows the header
    std::uint64_t treeSize = 0;
};

constexpr int largestPicture = 4096;
constexpr int deepestNesting = 200;
constexpr std::size_t framesPerWord = 64;

// A level's pictures are megabytes, which one core sums in milliseconds: the press that opens a level waits for it.
// So the parts are summed on several cores and their sums combined, which gives the sum of the whole.
std::uint32_t checksumOf(std::span<const std::byte> bytes) {
    constexpr std::size_t part = std::size_t{1} << 20;
    constexpr std::size_t mostThreads = 8;
    const std::size_t parts = std::max<std::size_t>(1, (bytes.size() + part - 1) / part);
    const auto piece = [&](std::size_t i) { return bytes.subspan(i * part, std::min(part, bytes.size() - i * part)); };
    std::vector<uLong> sums(parts);
    inParallel(parts, std::min(parts, mostThreads), [&](std::size_t i) {
        sums[i] = crc32_z(0, reinterpret_cast<const Bytef*>(piece(i).data()), piece(i).size());
    });
    uLong sum = sums[0];
    for (std::size_t i = 1; i < parts; ++i) sum = crc32_combine(sum, sums[i], static_cast<z_off_t>(piece(i).size()));
    return static_cast<std::uint32_t>(sum);
}

// Everything is packed as an array in the order of its fields, which reads several times faster than named fields.

Json pack(const stage::Matrix& m) {
    return m == stage::Matrix{} ? Json() : Json{m.a, m.b, m.c, m.d, m.tx, m.ty};
}

Json pack(const stage::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

Json pack(stage::FrameSet frames) {
    Json words = Json::array();
    for (; frames.any(); frames >>= framesPerWord) words.push_back((frames & stage::FrameSet(~0ULL)).to_ullong());
    return words;
}

Json pack(const stage::Motion& motion) {
    Json keys = Json::array();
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
    Json motions;
    for (const stage::Motion& motion : node.motions) motions.push_back(pack(motion));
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
    packed.push_back(std::move(children));
    return packed;
}

// Like the JSON library, the readers below throw at what does not fit. `unpackScene` makes a failure of it.
void require(bool sound) {
    if (!sound) throw std::out_of_range("a value is out of range");
}

// Hands out the fields of a packed array in turn.
class Fields {
public:
    explicit Fields(const Json& array) : array_(array) {}

    const Json& next() { return array_.at(index_++); }

    int integer(int least, int most) {
        const Json& value = next();
        require(value.is_number_integer() && value >= least && value <= most);
        return value.get<int>();
    }

    template <typename Enum>
    Enum choice(Enum last) {
        return static_cast<Enum>(integer(0, static_cast<int>(last)));
    }

    float number() {
        const auto value = next().get<double>();
        require(std::abs(value) <= std::numeric_limits<float>::max());
        return static_cast<float>(value);
    }

private:
    const Json& array_;
    std::size_t index_ = 0;
};

stage::Matrix unpackMatrix(const Json& packed) {
    if (packed.is_null()) return {};
    Fields in(packed);
    return {in.number(), in.number(), in.number(), in.number(), in.number(), in.number()};
}

stage::Rect unpackRect(const Json& packed) {
    Fields in(packed);
    return {in.number(), in.number(), in.number(), in.number()};
}

stage::FrameSet unpackFrames(const Json& words, int frames) {
    stage::FrameSet set;
    std::size_t shift = 0;
    for (const Json& word : words) {
        require(word.is_number_unsigned());
        set |= stage::FrameSet(word.get<std::uint64_t>()) << std::exchange(shift, shift + framesPerWord);
    }
    require((set >> static_cast<std::size_t>(frames)).none());
    return set;
}

stage::Motion unpackMotion(const Json& packed, int frames) {
    Fields in(packed);
    stage::Motion motion{unpackMatrix(in.next()), {in.number(), in.number()}};
    for (const Json& packedKey : in.next()) {
        Fields key(packedKey);
        const int frame = key.integer(motion.keys.empty() ? 1 : motion.keys.back().frame + 1, frames);
        const stage::Easing easing = key.choice(stage::Easing::InOut);
        motion.keys.push_back(
            {frame, {key.number(), key.number(), key.number(), key.number(), key.number(), key.number()}, easing});
    }
    require(!motion.keys.empty());
    return motion;
}

stage::Field unpackField(const Json& packed, int pictures) {
    Fields in(packed);
    stage::Field field{in.number()};
    for (const Json& packedGlyph : in.next()) {
        Fields glyph(packedGlyph);
        field.glyphs.push_back({glyph.integer(0, pictures - 1), unpackMatrix(glyph.next()), glyph.number()});
    }
    require(field.glyphs.size() == stage::fieldCharacters.size());
    return field;
}

Node unpackNode(const Json& packed, int parentFrames, int pictures) {
    Fields in(packed);
    Node node{.kind = in.choice(Node::Kind::Area), .on = unpackFrames(in.next(), parentFrames)};
    for (const Json& motion : in.next()) node.motions.push_back(unpackMotion(motion, parentFrames));
    node.placement = unpackMatrix(in.next());
    if (node.kind != Node::Kind::Clip) {
        node.box = unpackRect(in.next());
        if (node.kind == Node::Kind::Picture) node.picture = in.integer(0, pictures - 1);
        return node;
    }
    in.next().get_to(node.name);
    node.frames = in.integer(1, stage::maxFrames);
    for (const Json& label : in.next()) node.labels.push_back(label.get<std::string>());
    require(node.labels.empty() || std::ssize(node.labels) == node.frames);
    node.alpha = in.number();
    for (bool* flag : {&node.hidden, &node.solid, &node.plays}) in.next().get_to(*flag);
    node.rounds = in.integer(0, stage::maxRounds);
    if (const Json& window = in.next(); !window.is_null()) node.window = unpackRect(window);
    if (const Json& field = in.next(); !field.is_null()) node.field = unpackField(field, pictures);
    const Json& children = in.next();
    node.children.reserve(children.size());
    for (const Json& child : children) node.children.push_back(unpackNode(child, node.frames, pictures));
    return node;
}

std::vector<stage::Picture> unpackPictures(const Json& packed, std::span<const std::byte> bytes) {
    std::vector<stage::Picture> pictures;
    for (const Json& entry : packed) {
        Fields in(entry);
        const Json& id = in.next();
        require(id.is_number_unsigned());
        stage::Picture picture{id.get<std::uint64_t>(), in.integer(1, largestPicture), in.integer(1, largestPicture),
                               in.next().get<bool>()};
        const auto size = static_cast<std::size_t>(in.integer(0, std::numeric_limits<int>::max()));
        require(size <= bytes.size());
        picture.webp = bytes.first(size);
        bytes = bytes.subspan(size);
        pictures.push_back(picture);
    }
    require(bytes.empty());
    return pictures;
}

// Reads CBOR as the library does, but refuses what would overflow the stack: endless nesting.
class ShallowParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    static bool start_object(std::size_t /*size*/) { return false; }
    bool start_array(std::size_t size) { return ++depth_ <= deepestNesting && json_sax_dom_parser::start_array(size); }
    bool end_array() { return --depth_ >= 0 && json_sax_dom_parser::end_array(); }

private:
    int depth_ = 0;
};

Json parseTree(std::span<const std::byte> bytes) {
    Json tree;
    ShallowParser parser(tree);
    const auto* start = reinterpret_cast<const std::uint8_t*>(bytes.data());
    require(Json::sax_parse(start, start + bytes.size(), &parser, Json::input_format_t::cbor));
    return tree;
}

} // namespace

std::vector<std::byte> packScene(const stage::Scene& scene) {
    Json pictures = Json::array();
    for (const stage::Picture& picture : scene.pictures)
        pictures.push_back({picture.id, picture.width, picture.height, picture.opaque, picture.webp.size()});
    const std::vector<std::uint8_t> tree = Json::to_cbor(Json::array({pictures, pack(scene.root)}));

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
    if (header.magic != Header{}.magic) return Failure{"not a scene file"};
    if (header.version != Header{}.version) return Failure{"the scene is of another version of the game"};
    if (header.treeSize > bytes.size() || header.checksum != checksumOf(bytes)) return Failure{"the scene is damaged"};

    try {
        const Json tree = parseTree(bytes.first(header.treeSize));
        stage::Scene scene{.pictures = unpackPictures(tree.at(0), bytes.subspan(header.treeSize)),
                           .storage = std::move(storage)};
        scene.root = unpackNode(tree.at(1), stage::maxFrames, static_cast<int>(scene.pictures.size()));
        require(scene.root.kind == Node::Kind::Clip);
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
    if (size == 0) return failure("the file is empty");

    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return failure("cannot be opened");
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    close(descriptor);
    if (start == MAP_FAILED) return failure("cannot be read");

    const std::shared_ptr<void> mapping(start, [size](void* address) { munmap(address, size); });
    auto scene = unpackScene({static_cast<const std::byte*>(start), size}, mapping);
    if (!scene) return failure(scene.failure().why);
    return scene;
}

} // namespace platform
