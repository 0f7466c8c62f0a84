#pragma once

class TForm1;

// The window the app benchmarks drive, built on first use with the info
// panel hidden. The benchmark's main tears it down while the application
// object still exists: Qt objects must not outlive it into the exit handlers.
TForm1& BenchWindow();
void DestroyBenchWindow();
