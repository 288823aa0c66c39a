#pragma once

#include "engine/resources/Resources.h"
#include "support/game/GameTest.h"

#include <set>

// The shipped content as plain JSON, beside the game that has booted on it.
class ContentTest : public GameTest {
protected:
    using Visitor = std::function<void(std::string_view key, const std::string& text)>;

    void SetUp() override {
        GameTest::SetUp();
        BootCamp();
    }

    static std::vector<std::string> JsonFiles(std::string_view folder = "") {
        std::vector<std::string> paths = Resources::List(folder);
        std::erase_if(paths, [](const std::string& path) { return !Resources::LoadJson(path); });
        return paths;
    }

    // None for a page that is not shipped.
    static std::vector<JsonView> Rows(std::string_view page) {
        const JsonDocument* document = Resources::LoadJson("Definitions/" + std::string(page));
        return document ? document->Root().Elements() : std::vector<JsonView>();
    }

    // The values of a column over some pages, leaving out the empty.
    static std::set<std::string> Column(std::initializer_list<std::string_view> pages,
                                        std::string_view column) {
        std::set<std::string> values;
        for (const std::string_view page : pages) {
            for (const JsonView row : Rows(page)) {
                if (const std::optional<JsonView> cell = row.Find(column))
                    values.insert(cell->AsString());
            }
        }
        values.erase("");
        return values;
    }

    // Every text of every file, with the key that it stands under.
    static void ForEachText(const Visitor& visit) {
        for (const std::string& path : JsonFiles()) {
            SCOPED_TRACE(path);
            Walk("", Resources::LoadJson(path)->Root(), visit);
        }
    }

private:
    static void Walk(std::string_view key, JsonView json, const Visitor& visit) {
        if (json.IsString()) {
            visit(key, json.AsString());
        } else if (json.IsArray()) {
            for (const JsonView element : json.Elements())
                Walk(key, element, visit);
        } else if (json.IsObject()) {
            for (const auto& [name, member] : json.Members())
                Walk(name, member, visit);
        }
    }
};
