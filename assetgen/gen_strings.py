def generate(out, review):
    pass
