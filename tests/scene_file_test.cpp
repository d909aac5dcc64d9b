// Scene files: what is packed comes back, and damage is a failure.
#include "platform/scene_file.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <random>

namespace {

using Bytes = std::vector<std::byte>;
using stage::Node;
using stage::Scene;

// Not a real picture: packing and loading carry these bytes through undecoded. The scene below
// holds spans into this array, which therefore has to outlive it.
constexpr std::array webp{std::byte{1}, std::byte{2}, std::byte{3}};

// Its numbers sit at the edges that the later tests step over. With two pictures, 1 is the last
// valid index. The root has frames 0 and 1, and the door is on frame 1 (0b10). The picture is on
// frames 0 and 199 of the door's 200.
Scene sample() {
    const stage::Motion motion{{2, 0, 0, 2, 5, 6}, {7, 8}, {{1}, {200, {1, 2, 3, 4, 5, 0.5F}, stage::Easing::Out}}};
    const Node picture{.kind = Node::Kind::Picture,
                       .on = stage::FrameSet(1).set(199),
                       .motions = {motion},
                       .placement = stage::Matrix::rotation(30),
                       .box = {0, 0, 4, 5},
                       .picture = 1};
    const Node clip{.on = 0b10,
                    .name = "door",
                    .frames = 200,
                    .children = {picture, {.kind = Node::Kind::Area, .on = 1, .box = {1, 2, 3, 4}}},
                    .alpha = 0.25F,
                    .hidden = true,
                    .plays = true,
                    .window = stage::Rect{5, 6, 7, 8},
                    .field = stage::Field{0.5F, {stage::fieldCharacters.size(), {1, {}, 12}}}};
    return {{.frames = 2, .labels = {"", "near"}, .children = {clip}},
            {{~0ULL, 2, 3, true, std::span(webp).first(1)}, {9, 4, 5, false, std::span(webp).subspan(1)}}};
}

// Mends the checksum, so that the damage reaches the checks behind it.
Bytes resealed(Bytes bytes) {
    constexpr std::size_t checksumOffset = 12;
    constexpr std::size_t headerSize = 24;
    // The checksum covers what follows the header, so the rest of the header is not protected by
    // it. The input has to be longer than 24 bytes.
    const auto checksum = static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(&bytes[headerSize]), bytes.size() - headerSize));
    std::memcpy(&bytes[checksumOffset], &checksum, sizeof checksum);
    return bytes;
}

TEST(SceneFile, WhatIsPackedComesBack) {
    const Bytes bytes = platform::packScene(sample());
    const std::string file = testing::TempDir() + std::to_string(std::random_device{}()) + ".scene";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    const auto scene = platform::loadScene(file);
    // Removed before the checks, so that a failing ASSERT leaves no file behind. The scene has to
    // remain usable without it.
    std::filesystem::remove(file);
    ASSERT_TRUE(scene) << scene.failure().why;
    // Equal bytes would not reveal a field that packing leaves out both times, so some fields are
    // also checked one by one below.
    EXPECT_EQ(platform::packScene(**scene), bytes);

    const Node& picture = (*scene)->root.children.at(0).children.at(0);
    EXPECT_TRUE(picture.on[199]);
    EXPECT_EQ(picture.placement, stage::Matrix::rotation(30));
    EXPECT_EQ(picture.motions.at(0).keys.at(1).pose.alpha, 0.5F);
    EXPECT_THAT((*scene)->pictures.at(1).webp, testing::ElementsAre(webp[1], webp[2]));
}

TEST(SceneFile, AnyChangedOrMissingByteIsAFailure) {
    const Bytes sound = platform::packScene(sample());
    for (std::size_t at = 0; at < sound.size(); ++at) {
        Bytes changed = sound;
        changed[at] ^= std::byte{1};
        EXPECT_FALSE(platform::unpackScene(changed, nullptr)) << at;
        // Cuts the file to each shorter length, beginning with no bytes at all.
        EXPECT_FALSE(platform::unpackScene(std::span(sound).first(at), nullptr)) << at;
    }
    EXPECT_THAT(platform::loadScene("no/such.scene").failure().why, testing::StartsWith("no/such.scene: "));
}

TEST(SceneFile, DamageUnderASoundChecksumIsRefusedOrHarmless) {
    const Bytes sound = platform::packScene(sample());
    // Shows that the offsets in resealed() fit the format. If they did not, the loop would only
    // test the checksum again.
    ASSERT_EQ(resealed(sound), sound);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        for (const int value : {0x00, 0x20, 0x5B, 0x7B, 0x9A, 0x9B, 0x9F, 0xA1, 0xF6, 0xFF}) {
            Bytes changed = sound;
            changed[at] = static_cast<std::byte>(value);
            changed = resealed(changed);
            const auto scene = platform::unpackScene(changed, nullptr);
            // Damage may yield another valid scene, but that scene must survive packing and
            // unpacking. Damage to the checksum itself is undone by resealing, and a value equal
            // to the old byte changes nothing.
            EXPECT_TRUE(!scene || platform::unpackScene(platform::packScene(**scene), nullptr)) << at;
        }
    }
}

TEST(SceneFile, ATreeThatWouldMisleadTheStageIsRefused) {
    using Spoil = void (*)(Node & door);
    // Each entry breaks one rule of the sample: picture 2 is one past the last, 0b100 is frame 2
    // of a root that has two frames, and a second key on frame 1 does not come after the first.
    const std::pair<const char*, Spoil> cases[] = {
        {"no such picture", [](Node& door) { door.children[0].picture = 2; }},
        {"no such glyph picture", [](Node& door) { door.field->glyphs[3].picture = -1; }},
        {"too few glyphs", [](Node& door) { door.field->glyphs.pop_back(); }},
        {"too many frames", [](Node& door) { door.frames = stage::maxFrames + 1; }},
        {"on a frame that the parent lacks", [](Node& door) { door.on = 0b100; }},
        {"too few labels", [](Node& door) { door.labels = {"open"}; }},
        {"no keys", [](Node& door) { door.children[0].motions[0].keys.clear(); }},
        {"keys that do not rise", [](Node& door) { door.children[0].motions[0].keys[1].frame = 1; }},
        {"not a number", [](Node& door) { door.placement.a = NAN; }},
        {"endless nesting",
         [](Node& door) {
             Node* inner = &door;
             // The pointer stays valid because each step adds to the children of the newest node
             // and never again to the list that holds that node.
             for (int depth = 0; depth < 150; ++depth) inner = &inner->children.emplace_back();
         }},
    };
    for (const auto& [fault, spoil] : cases) {
        Scene scene = sample();
        spoil(scene.root.children[0]);
        // Packing writes the faulty tree without objecting; the refusal is expected from
        // unpacking.
        EXPECT_FALSE(platform::unpackScene(platform::packScene(scene), nullptr)) << fault;
    }
}

} // namespace
