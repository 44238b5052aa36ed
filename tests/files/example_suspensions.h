#pragma once
// The example library: each shipped example as the model that the program's own writer turns into
// the file in data/3D-Data/EXAMPLES. The files are generated from these definitions (run test_files
// with KV_WRITE_EXAMPLES=1) and a test checks that they still are what the definitions give.
//
// Coordinates are in inches: Out from the vehicle centre line (outward on each side), Height above
// the ground, Depth fore and aft from the axle line, positive towards the middle of the car
// (rearward at the front end, forward at the rear end). Weights in pounds, rates in pounds per inch.

#include <string>
#include <vector>

#include "model/model.h"

namespace kv::suspension_test {

struct ExampleSuspension {
    std::string name;  // the file name in the EXAMPLES category
    void (*build)(Model& model);
};

const std::vector<ExampleSuspension>& ExampleSuspensions();

// The shipped form of the paths in the examples' trailer.
std::string ExampleFilePath(const std::string& name);

}  // namespace kv::suspension_test
