// A toolkit widget.
