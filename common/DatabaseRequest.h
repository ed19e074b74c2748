#pragma once
// What a database dialog of the chemical or the environment editor is asked
// to do with the record on show.

namespace kestrin {

enum class DatabaseRequest {
  Save,                  // Save pressed: add, or change or rename a stored record
  Add,                   // add the record on show under its name
  Rename,                // store the values on show under a new name
  Change,                // overwrite the stored record of that name
  DeleteFromDatabase,    // remove the stored record
  DeleteFromSimulation,  // clear the record from this simulation only
};

}  // namespace kestrin
