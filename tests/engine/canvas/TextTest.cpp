/*
 * Lays out short texts with the theme's fonts and checks where lines break, how far the size
 * shrinks and where the glyphs land. Box widths are measured from sample words, so the
 * expectations don't depend on the font's exact metrics. Tag parsing, broken UTF-8 and the choice
 * of fonts are tested on their own.
 */
#include "engine/canvas/text/Paragraph.h"
#include "support/engine/EngineTest.h"

namespace {

using Lines = std::vector<std::u32string>;

class Text : public EngineTest {
protected:
    static PlacedText Place(std::string_view markup, const ParagraphFormat& format, glm::vec2 box) {
        return Paragraph(Fonts::OfTheme(), markup).Place(format, box);
    }

    // Measured at size 40, the size that the tests lay out with, so that a box made from it just
    // fits the same words.
    static float WidthOf(std::string_view markup) {
        return Paragraph(Fonts::OfTheme(), markup).Measure(40).x;
    }

    // Without their blanks.
    static Lines LinesOf(const PlacedText& text) {
        // Glyphs with the same pen height form a line. The height is negated because y points up
        // and the map sorts upwards, which puts the top line first.
        std::map<float, std::u32string> byDepth;
        for (const PlacedGlyph& glyph : text.Glyphs)
            byDepth[-glyph.Pen.y] += glyph.Character.Code;
        Lines lines;
        for (const auto& [depth, line] : byDepth)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(Text, BreaksWhereEachScriptAllows) {
    // Each text is laid out in a box as wide as its second string. A French exclamation mark keeps
    // the word before it, so "oui !" moves down whole although "Vraiment oui" would fit. The
    // Japanese full stop may not begin a line and takes one character along. Korean breaks at
    // blanks, not between syllables, and a word with no place to break is split where the box
    // ends.
    const struct {
        const char* Text;
        const char* AsWideAs;
        Lines Expected;
    } cases[] = {
        {"oak and ash", "oak and", {U"oakand", U"ash"}},
        {"oak\nash", "oak and ash", {U"oak", U"ash"}},
        {"well-worn", "well-wo", {U"well-", U"worn"}},
        {"Vraiment oui !", "Vraiment oui", {U"Vraiment", U"oui!"}},
        {"mmmmm", "mmm", {U"mmm", U"mm"}},
        {"守护圣树吧", "守护圣", {U"守护圣", U"树吧"}},
        {"木を守れ。夜だ", "木を守れ", {U"木を守", U"れ。夜だ"}},
        {"나무를 지켜라", "나무를 지켜", {U"나무를", U"지켜라"}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(LinesOf(Place(each.Text, {.Size = 40}, {WidthOf(each.AsWideAs), 500})), each.Expected)
            << each.Text;
}

TEST_F(Text, ShrinksRatherThanCutAWordOrOverflow) {
    const ParagraphFormat format{.Size = 40, .MinSize = 10};
    const float width = WidthOf("Verteidigungsturm");
    EXPECT_EQ(Place("Verteidigungsturm", format, {width, 50}).Size, 40);

    // Half the width halves the size from 40 to 20, since the word is kept whole.
    const PlacedText narrow = Place("Verteidigungsturm", format, {width / 2, 500});
    EXPECT_EQ(narrow.LineCount, 1);
    EXPECT_NEAR(narrow.Size, 20, 0.2);
    // A line is 1.25 times the size, so two lines at 20 fill the height of 50.
    EXPECT_NEAR(Place("a\nb", format, {500, 50}).Size, 20, 0.2);
    EXPECT_EQ(Place("Verteidigungsturm", format, {0, 0}).Size, 10);
}

TEST_F(Text, AlignsInItsBox) {
    const auto penAt = [](Alignment place) {
        return Place("Oak ", {.Size = 40, .Align = place}, {400, 250}).Glyphs[0].Pen;
    };
    const glm::vec2 travel = penAt(Alignment::BottomRight) - penAt(Alignment::TopLeft);
    EXPECT_EQ(penAt(Alignment::TopLeft).x, 0);
    // The blank at the end of "Oak " doesn't count towards the line's width.
    EXPECT_NEAR(travel.x, 400 - WidthOf("Oak"), 0.01);
    // 250 less one line of 50, downwards.
    EXPECT_NEAR(travel.y, -200, 0.01);
}

TEST_F(Text, KnownTagsNestAndOthersStand) {
    const auto text = ParseRichText("<color=#ff0000ff>a<b><color=Black>b</color>c</b></color>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_TRUE(text[0].Tint == Color::Red && !text[0].Bold);
    EXPECT_TRUE(text[1].Tint == Color::Black && text[1].Bold);
    // Closing the inner colour brings back the red of the outer one.
    EXPECT_TRUE(text[2].Tint == Color::Red && text[2].Bold);
    EXPECT_TRUE(!text[3].Tint && !text[3].Bold);

    // One piece comes back for each character, so the size equals the length only if no tag was
    // taken out.
    for (const std::string_view plain :
         {"<Sawmill>, <i>", "</b></color>", "<color=nonsense>", "<color=#ff0000"})
        EXPECT_EQ(ParseRichText(plain).size(), plain.size()) << plain;
}

TEST_F(Text, BrokenBytesCostOnlyThemselves) {
    // The literal is split because a b straight after \x81 would be read as part of the escape.
    // The cut-off sequence E3 81 becomes one replacement character, and so do the stray 80 and the
    // F0 at the end.
    EXPECT_EQ(LinesOf(Place("a\xE3\x81"
                            "b\x80\xF0",
                            {}, {900, 90})),
              Lines{U"a\uFFFDb\uFFFD\uFFFD"});
}

TEST_F(Text, EveryScriptOfTheLocalesHasGlyphs) {
    // Index 0 is the glyph that a font shows for characters it lacks.
    for (const char32_t code : std::u32string_view(U"aßœñãЖёあア树樹한。"))
        EXPECT_NE(Fonts::OfTheme().Find(code).Index, 0u) << static_cast<uint32_t>(code);
}

TEST_F(Text, AMissingFontIsLoggedOnceAndAnotherServes) {
    Fonts fonts({"No Such Family"});
    EXPECT_GT(fonts.Find(U'a').Advance, 0);
    EXPECT_GT(fonts.Find(U'b').Advance, 0);
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("No Such Family")).Times(1));
}

} // namespace
