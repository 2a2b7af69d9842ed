// The program of a layer's link check: everything it needs comes from the layer and the layers
// below it, linked whole.
int main() {
  return 0;
}
