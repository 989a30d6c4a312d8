#pragma once

// The host's hand-off for Python multiprocessing children. The interpreter's
// sys.executable is the host executable, so a child started with the spawn
// method (and multiprocessing's helper processes) re-runs the host with an
// interpreter command line. The host calls these first thing in main():
//
//     if (pyhost_is_mp_invocation(argc, argv)) return pyhost_main(argc, argv);
extern "C" {

// Nonzero when the command line is one that multiprocessing builds for a
// child: "-c" with code from the multiprocessing package after interpreter
// options only, or the "--multiprocessing-fork" marker.
int pyhost_is_mp_invocation(int argc, char** argv);

// Runs the interpreter's main with the command line (Debian's standard
// library, the built-in module `pyhost` available) and returns its exit
// status.
int pyhost_main(int argc, char** argv);
}
