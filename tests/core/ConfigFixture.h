#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_config {

// The 27 shipped table resources with their root element names.
const std::vector<std::pair<std::string, std::string>>& tableRoots();

// A small valid document with one row for each table of tableRoots().
std::string sampleTable(const std::string& table);

// A document "<root>rows</root>" with the usual XML declaration on line 1 and the root on
// line 2, so the first row written on its own line is line 3.
std::string document(std::string_view root, std::string_view rows);

// Test fixture: a temporary data folder (and user folder) with empty game state. Tables are
// written with writeTable; the previous data and user folders come back afterwards.
class ConfigTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void writeTable(const std::string& table, std::string_view xml);
    void writeRows(const std::string& table, std::string_view root, std::string_view rows);
    void writeAllSampleTables();
    void removeTable(const std::string& table);
    // The store, the bus and the loader's effects on Global as before any load.
    void clearLoadedState();

    std::filesystem::path dir_;

  private:
    std::filesystem::path previousDataDir_;
};

}  // namespace testing_config
