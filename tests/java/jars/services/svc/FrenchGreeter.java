package svc;

public class FrenchGreeter implements Greeter {
    public String greet(String name) {
        return "Bonjour, " + name;
    }
}
