# The tests' build, and the web build, whose configure writes the page's list
# of the programs.
needs seventh "${tests[@]}" "${web[@]}"

# A seventh program added to a scratch clone as README says
# (tests/seventh/run.sh).
step_seventh() { tests/seventh/run.sh; }
