#!/bin/sh
# render/ lays out and paints a pulsar diagram built in physics/: it never
# solves, traces or predicts itself. Lists the lines that do and fails.
render="$1"
calls='SolveMasses|CorrectionsOf|OrbitOf|TracePulsarLoci|TraceLocus|TraceBand|GradientOf|KinematicCorrectionOf|(\.|->)predict(InDouble)?\('
if grep -nE "$calls" "$render"/*.cpp "$render"/*.h; then
    echo "render/ calls the physics above while it paints; give the diagram what it needs"
    exit 1
fi
