/*
 * Checks that the constructor of Driver throws an error naming the data folder it cannot make.
 */
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace Tools {
namespace {

TEST(Driver, RefusesADataFolderThatCannotBeMade) {
    try {
        // Linux lets nobody make folders under /proc, not even root.
        Driver driver({.dataFolder = "/proc/self/brinmoor"});
        ADD_FAILURE() << "the driver started without its data folder";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cannot make the data folder '/proc/self/brinmoor'"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace Tools
