#include "engine/render/art_library.h"

#include "engine/render/camera.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/render/gpu_device.h"
#include "engine/render/image.h"
#include "engine/render/picture_loading.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// The sample pictures of assets/art/test, rasterised by the build at twice their drawn size.
struct ArtLibraryTest : ::testing::Test {
    ArtLibrary art{CreateNullDevice()};
};

TEST_F(ArtLibraryTest, LoadsByNameWithTheManifestsScaleBordersAndPivot) {
    EXPECT_EQ(art.ArtScale(), 2.f);
    SpriteRef ball = art.GetSprite("test/ball");
    EXPECT_EQ(ball->pixelSize, Vec2(200.f));
    EXPECT_EQ(ball->WorldSize(), Vec2(1.f));  // 100 drawing units are one world unit
    EXPECT_FALSE(ball->placeholder);
    EXPECT_EQ(art.GetSprite("test/panel")->border, Vec4(56.f));  // 28 drawing units at scale 2
    EXPECT_EQ(art.GetSprite("test/ball"), ball) << "loaded once";
    EXPECT_TRUE(art.Exists("test/star"));
    EXPECT_FALSE(art.Exists("test/nothing"));
    // Sprites of one atlas page share its texture; their rectangles do not overlap.
    SpriteRef star = art.GetSprite("test/star");
    EXPECT_EQ(star->texture, ball->texture);
    Rect a{ball->uvMin, ball->uvMax}, b{star->uvMin, star->uvMax};
    EXPECT_FALSE(a.Overlaps(b));
}

TEST_F(ArtLibraryTest, ReleasesWhatNothingHolds) {
    EXPECT_EQ(art.Preload("test"), 5);
    EXPECT_EQ(art.PageCount(), 1);
    SpriteRef kept = art.GetSprite("test/ball");
    TextureRef background = art.GetTexture("test/tile");
    EXPECT_EQ(art.ReleaseUnused(), 4u);  // the four other sprites
    EXPECT_EQ(art.SpriteCount(), 1u);
    EXPECT_EQ(art.PageCount(), 1);
    background.reset();
    kept.reset();
    EXPECT_EQ(art.ReleaseUnused(), 2u);
    EXPECT_EQ(art.PageCount(), 0) << "the page went with its last sprite";
    // Loading again works and packs a fresh page.
    EXPECT_FALSE(art.GetSprite("test/ball")->placeholder);
    EXPECT_EQ(art.PageCount(), 1);
}

TEST_F(ArtLibraryTest, LargePicturesGetATextureOfTheirOwn) {
    Image wide(1500, 10, 0xffffffffu);
    SpriteRef sprite = art.AddSprite("wide", wide);
    EXPECT_EQ(sprite->texture->Width(), 1500);
    EXPECT_EQ(sprite->uvMin, Vec2(0.f));
    EXPECT_EQ(sprite->uvMax, Vec2(1.f));
    EXPECT_EQ(art.PageCount(), 0);
}

TEST(ArtRelease, ASceneKeepsThePicturesItSharesWithTheOldOneAndTheRestGoOnceItIsDrawn) {
    SimulatedClock clock;
    Engine engine(clock);
    World& world = engine.GetWorld();
    auto showing = [&](const char* picture) {
        return [picture](Scene& scene) {
            scene.CreateObject("camera").Add<Camera>();
            scene.CreateObject("picture").Add<SpriteRenderer>(std::string_view(picture));
        };
    };
    world.RegisterScene("stars", showing("test/star"));
    world.RegisterScene("balls", showing("test/ball"));
    world.RegisterScene("empty", [](Scene&) {});
    world.LoadScene("stars");
    engine.RunFrame(0.016);
    engine.RunFrame(0.016);  // drawn once: loaded
    ArtLibrary& art = engine.GetRenderer().Art();
    ASSERT_EQ(art.SpriteCount(), 1u);
    std::weak_ptr<const Sprite> star = art.GetSprite("test/star");

    // The same scene again (a level played again) finds its picture, not read and decoded anew.
    world.LoadScene("stars");
    engine.RunFrame(0.016);  // loaded at the frame's end
    engine.RunFrame(0.016);
    EXPECT_EQ(art.SpriteCount(), 1u);
    EXPECT_EQ(art.GetSprite("test/star"), star.lock()) << "the same sprite, kept";

    // Another one: the old picture is kept until the new scene has drawn and taken its own.
    world.LoadScene("balls");
    engine.RunFrame(0.016);
    EXPECT_FALSE(star.expired());
    engine.RunFrame(0.016);
    EXPECT_TRUE(star.expired());
    EXPECT_EQ(art.SpriteCount(), 1u);
    EXPECT_FALSE(art.GetSprite("test/ball")->placeholder);

    world.LoadScene("empty");
    engine.RunFrame(0.016);
    engine.RunFrame(0.016);
    EXPECT_EQ(art.SpriteCount(), 0u);
    EXPECT_EQ(art.PageCount(), 0);
}

TEST(SpriteSets, FollowTheThemeWithAFallback) {
    SimulatedClock clock;
    Engine engine(clock);
    ArtLibrary& art = engine.GetRenderer().Art();
    art.RegisterSpriteSet("platform", "forest", "test/tile");
    art.RegisterSpriteSet("platform", "desert", "test/panel");
    art.RegisterSpriteSet("platform", "", "test/ball");
    auto& renderer = engine.GetWorld().ActiveScene().CreateObject("platform").Add<SpriteRenderer>();
    renderer.SetSpriteSet("platform");
    EXPECT_EQ(renderer.GetSprite()->name, "test/ball");
    art.SetTheme("forest");
    EXPECT_EQ(renderer.GetSprite()->name, "test/tile");
    art.SetTheme("desert");
    EXPECT_EQ(renderer.GetSprite()->name, "test/panel");
    art.SetTheme("ice");
    EXPECT_EQ(renderer.GetSprite()->name, "test/ball");
    // A set with no picture for the theme and no fallback logs once and shows the placeholder.
    auto errors = engine.GetLog().Count(LogKind::Error);
    art.RegisterSpriteSet("gate", "forest", "test/star");
    renderer.SetSpriteSet("gate");
    EXPECT_TRUE(renderer.GetSprite()->placeholder);
    EXPECT_EQ(engine.GetLog().Count(LogKind::Error), errors + 1);
}

// Pictures in a folder of the test's own: whole ones, a damaged one, and a JPEG-like stranger.
struct ArtFolder : ::testing::Test {
    lumiro_test::TempFolder folder{"art"};
    std::filesystem::path dir = folder.path;
    void SetUp() override {
        std::filesystem::create_directories(dir / "p");
        std::ofstream(dir / "manifest.txt") << "scale 2\n";
    }
    std::string Write(const std::string& name, const Image& image) {
        std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(SavePng(image, path));
        return path;
    }
};

TEST_F(ArtFolder, PngsDecodeToTheirStraightPixelsAndTheirSizeReadsFromTheHeader) {
    Image image(3, 2);
    image.Set(0, 0, 0xff000080u);  // half-transparent red
    image.Set(1, 0, 0x00ff00ffu);
    image.Set(2, 1, 0x12345600u);
    std::string path = Write("p/mixed", image);
    Image back = LoadImageFile(path);
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_FALSE(back.premultiplied);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            if (image.At(x, y) & 0xffu) {
                EXPECT_EQ(back.At(x, y), image.At(x, y)) << x << "," << y;
            }
    int w = 0, h = 0;
    EXPECT_TRUE(ReadImageSize(path, w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    back.Premultiply();
    EXPECT_EQ(back.At(0, 0), 0x80000080u);
    EXPECT_EQ(back.At(2, 1), 0u);

    // Cut short after its header: the size still reads, the pixels do not.
    std::string whole(40, '\0');
    std::ifstream(path, std::ios::binary).read(whole.data(), 40);
    std::string cutPath = (dir / "p/cut.png").string();
    std::ofstream(cutPath, std::ios::binary) << whole;
    EXPECT_TRUE(ReadImageSize(cutPath, w, h));
    std::string error;
    EXPECT_TRUE(LoadImageFile(cutPath, &error).Empty());
    EXPECT_FALSE(error.empty());

    // A header claiming 50000 by 50000 pixels over a few bytes: refused before 10 GB are zeroed.
    std::string claims(static_cast<size_t>(std::filesystem::file_size(path)), '\0');
    std::ifstream(path, std::ios::binary).read(claims.data(), static_cast<std::streamsize>(claims.size()));
    for (int at : {16, 20}) claims.replace(static_cast<size_t>(at), 4, std::string("\0\0\xc3\x50", 4));
    std::string claimsPath = (dir / "p/claims.png").string();
    std::ofstream(claimsPath, std::ios::binary) << claims;
    error.clear();
    EXPECT_TRUE(LoadImageFile(claimsPath, &error).Empty());
    EXPECT_NE(error.find("more pixels than the file can hold"), std::string::npos) << error;
    EXPECT_TRUE(LoadPicture(claimsPath, 2).Empty());
    EXPECT_FALSE(ReadImageSize((dir / "manifest.txt").string(), w, h));
    EXPECT_FALSE(ReadImageSize((dir / "p/none.png").string(), w, h));
}

/// Writes `image` (straight alpha) with libpng: RGBA, or RGB dropping alpha (with `key` as its
/// transparent colour when given), every row with `filters`.
void WriteWithFilters(const Image& image, const std::string& path, bool alpha, int filters,
                      std::optional<png_color_16> key = std::nullopt) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (key) png_set_tRNS(png, info, nullptr, 0, &*key);
    png_set_filter(png, 0, filters);
    png_write_info(png, info);
    std::vector<std::uint8_t> row;
    for (int y = 0; y < image.height; ++y) {
        row.clear();
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < (alpha ? 4 : 3); ++c)
                row.push_back(image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + c]);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

TEST_F(ArtFolder, PngsOfEveryFilterAndBothColourTypesDecodeToTheirPixels) {
    // Pseudo-random pixels, with clear and half-clear ones, so that every filter predicts something.
    Image image(13, 9);
    std::uint32_t seed = 12345;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            std::uint32_t alpha = (x + y) % 5 == 0 ? 0u : ((x * y) % 3 == 0 ? 0x80u : 0xffu);
            image.Set(x, y, (seed & 0xffffff00u) | alpha);
        }
    const std::pair<const char*, int> filters[] = {{"none", PNG_FILTER_NONE},   {"sub", PNG_FILTER_SUB},
                                                   {"up", PNG_FILTER_UP},       {"average", PNG_FILTER_AVG},
                                                   {"paeth", PNG_FILTER_PAETH}, {"any", PNG_ALL_FILTERS}};
    for (bool alpha : {true, false})
        for (const auto& [name, filter] : filters) {
            SCOPED_TRACE(std::string(name) + (alpha ? " rgba" : " rgb"));
            std::string path =
                (dir / (std::string("p/") + name + (alpha ? "_rgba.png" : "_rgb.png"))).string();
            WriteWithFilters(image, path, alpha, filter);
            Image expected = image;
            if (!alpha)
                for (size_t i = 3; i < expected.pixels.size(); i += 4) expected.pixels[i] = 0xff;
            Image back = LoadImageFile(path);
            EXPECT_FALSE(back.premultiplied);
            EXPECT_EQ(back.width, image.width);
            EXPECT_EQ(back.height, image.height);
            EXPECT_EQ(back.pixels, expected.pixels);
            expected.Premultiply();
            Image loaded = LoadPicture(path, 1);
            EXPECT_TRUE(loaded.premultiplied);
            EXPECT_EQ(loaded.pixels, expected.pixels);
            // Halved as it decodes (odd sizes: the last column and row meet the edge).
            Image halved = LoadPicture(path, 2);
            Image expectedHalf = expected.Halved();
            EXPECT_EQ(halved.width, expectedHalf.width);
            EXPECT_EQ(halved.height, expectedHalf.height);
            EXPECT_EQ(halved.pixels, expectedHalf.pixels);
        }
    // A colour key still makes its colour clear.
    Image keyed(2, 1);
    keyed.Set(0, 0, 0x102030ffu);
    keyed.Set(1, 0, 0x405060ffu);
    png_color_16 key{};
    key.red = 0x10;
    key.green = 0x20;
    key.blue = 0x30;
    std::string keyedPath = (dir / "p/keyed.png").string();
    WriteWithFilters(keyed, keyedPath, false, PNG_FILTER_NONE, key);
    Image back = LoadImageFile(keyedPath);
    ASSERT_EQ(back.width, 2);
    EXPECT_EQ(back.At(0, 0) & 0xffu, 0u);
    EXPECT_EQ(back.At(1, 0), 0x405060ffu);
}

TEST_F(ArtFolder, APictureLoadsReducedAsHalvingTheWholeOneWould) {
    // Odd sizes, so the halvings round up and meet the transparent edge.
    Image image(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.Set(x, y,
                      (static_cast<std::uint32_t>(x * 37) << 24) |
                          (static_cast<std::uint32_t>(y * 51) << 16) |
                          (static_cast<std::uint32_t>((x + y) * 19) << 8) |
                          static_cast<std::uint32_t>((x * y * 29) % 256));
    std::string path = Write("p/odd", image);
    for (int reduction : {1, 2, 4}) {
        SCOPED_TRACE(reduction);
        Image expected = LoadImageFile(path);
        expected.Premultiply();
        for (int r = reduction; r > 1; r /= 2) expected = expected.Halved();
        Image loaded = LoadPicture(path, reduction);
        EXPECT_TRUE(loaded.premultiplied);
        EXPECT_EQ(loaded.width, expected.width);
        EXPECT_EQ(loaded.height, expected.height);
        EXPECT_EQ(loaded.pixels, expected.pixels);
    }
    EXPECT_TRUE(LoadPicture((dir / "p/none.png").string(), 2).Empty());
}

TEST_F(ArtFolder, APictureIsPlacedFromItsHeaderAndFilledOnceDecoded) {
    Image big(300, 40, 0x336699ffu);
    Write("p/big", big);
    Write("p/small", Image(10, 20, 0xffffffffu));
    Image wide(1100, 8, 0xffffffffu);
    Write("p/wide", wide);
    // Two specks on a clear field: drawn only around them once the pixels are known.
    Image specks(256, 128, 0u);
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 16; ++x) {
            specks.Set(x, y, 0xff0000ffu);
            specks.Set(x + 200, y + 100, 0xff0000ffu);
        }
    Write("p/specks", specks);
    std::ofstream(dir / "p/damaged.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24);
    // Decoded on threads or on the spot, the sprites come out alike.
    for (int threads : {0, 3}) {
        SCOPED_TRACE(threads);
        ArtLibrary art(CreateNullDevice(), ArtSettings{.directory = dir.string(), .decodeThreads = threads});
        SpriteRef a = art.GetSprite("p/big");
        SpriteRef b = art.GetSprite("p/small");
        SpriteRef c = art.GetSprite("p/wide");
        SpriteRef bad = art.GetSprite("p/damaged");
        EXPECT_EQ(a->pixelSize, Vec2(300.f, 40.f));
        EXPECT_EQ(a->WorldSize(), Vec2(1.5f, 0.2f));
        EXPECT_EQ(b->texture, a->texture) << "one atlas page";
        EXPECT_NE(c->texture, a->texture) << "wider than an atlas picture";
        EXPECT_EQ(c->texture->Width(), 1100);
        EXPECT_FALSE(bad->placeholder) << "placed by its header";
        EXPECT_EQ(bad->pixelSize, Vec2(16.f));
        SpriteRef d = art.GetSprite("p/specks");
        TextureRef tile = art.GetTexture("p/small");
        EXPECT_EQ(tile->Width(), 10);
        art.FinishLoading();
        EXPECT_EQ(art.PendingCount(), 0u);
        // What the pixels tell: where the picture shows anything and whether it is opaque throughout.
        EXPECT_EQ(d->version, 1u) << "its renderers build again";
        ASSERT_EQ(d->coverage.size(), 2u);
        for (const Rect& r : d->coverage) EXPECT_FLOAT_EQ(r.Size().x * r.Size().y, 1.f / 32.f) << "one cell";
        EXPECT_FALSE(d->opaque);
        EXPECT_TRUE(a->opaque);
        EXPECT_TRUE(a->coverage.empty());
        EXPECT_TRUE(c->texture->Opaque()) << "a texture of its own";
        EXPECT_TRUE(tile->Opaque());
        EXPECT_EQ(art.Missing(), std::vector<std::string>{"p/damaged"}) << "its pixels did not decode";
        EXPECT_EQ(art.GetSprite("p/big"), a);
    }
}

TEST_F(ArtFolder, ALargePictureKeepsOnlyItsVisiblePartForARendererThatBuildsAgain) {
    // A 64 x 64 field, clear but for a block at columns 10 to 19 and rows 40 to 47.
    Image field(64, 64, 0u);
    for (int y = 40; y < 48; ++y)
        for (int x = 10; x < 20; ++x) field.Set(x, y, 0x40c0ffffu);
    Write("p/field", field);
    Write("p/other", field);

    std::optional<PixelRect> visible = VisibleBounds(field, 4);
    ASSERT_TRUE(visible);
    EXPECT_EQ(*visible, (PixelRect{6, 36, 18, 16})) << "the block and four clear texels around it";
    EXPECT_FALSE(VisibleBounds(Image(4, 4, 0u), 4)) << "clear all over";

    for (int threads : {0, 3}) {
        SCOPED_TRACE(threads);
        ArtLibrary art(
            CreateNullDevice(),
            ArtSettings{.directory = dir.string(), .maxAtlasedSize = 32, .decodeThreads = threads});
        SpriteRef trimmed = art.GetSprite("p/field", SpriteUse::Rebuilds);
        SpriteRef other = art.GetSprite("p/other", SpriteUse::Rebuilds);
        // Asked for again by a caller that keeps what it built: what it reads now stays right.
        ASSERT_EQ(art.GetSprite("p/other"), other);
        Vec2 readMin = other->uvMin, readMax = other->uvMax;
        EXPECT_TRUE(art.FinishLoading()) << "texture coordinates moved";
        EXPECT_FALSE(art.FinishLoading());
        EXPECT_EQ(other->uvMin, readMin);
        EXPECT_EQ(other->uvMax, readMax);
        Vec2 otherSize(static_cast<float>(other->texture->Width()),
                       static_cast<float>(other->texture->Height()));
        EXPECT_EQ((other->Uv(Vec2(1.f, 0.f)) - other->Uv(Vec2(0.f, 1.f))) * otherSize, Vec2(64.f));
        ASSERT_EQ(trimmed->texture->Width(), 18);
        ASSERT_EQ(trimmed->texture->Height(), 16);
        EXPECT_EQ(trimmed->pixelSize, Vec2(64.f)) << "the same size in the world";
        // Each point of the picture still meets the texel it did: the picture's top left and bottom
        // right land 6, 36 and 58, 28 texels beyond the kept part's corners.
        Vec2 size(18.f, 16.f);
        EXPECT_EQ(trimmed->Uv(Vec2(0.f, 1.f)) * size, Vec2(-6.f, -36.f));
        EXPECT_EQ(trimmed->Uv(Vec2(1.f, 0.f)) * size, Vec2(58.f, 28.f));
    }
}

}  // namespace
}  // namespace engine
