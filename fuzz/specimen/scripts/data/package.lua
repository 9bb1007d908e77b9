-- Every type of object and of component, with every field that is read. The fuzzers damage this one entry at a time.
require "objects"
require "cameras"
require "story"
